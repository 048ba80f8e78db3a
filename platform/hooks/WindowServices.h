// SPDX-License-Identifier: MIT
#pragma once
// Window services that controls reach by window handle: the pointer in a window's client
// pixels, leave tracking of the pointer, system icon sizes and freezing a window's painting.
#include "platform/usercontrol/UserControl.h"

namespace platform {

// Screen pixels to the window's client pixels; the point unchanged for no window.
POINT ScreenToClient(HWND window, POINT screen);

// Whether the window system can tell a window that the pointer left it. Qt reports every
// pointer leave, so this is always true here.
bool pointerLeaveTrackingAvailable();

// Asks for one WM_MOUSELEAVE on a window whose messages are intercepted (MessageHooks): it
// arrives the next time the pointer leaves the window, after which tracking must be asked
// for again. False for a window that is not intercepted.
constexpr unsigned TME_LEAVE = 0x00000002;
struct TRACKMOUSEEVENT {
  unsigned cbSize = 16;
  unsigned dwFlags = TME_LEAVE;
  HWND hwndTrack = 0;
  unsigned dwHoverTime = 0;
};
bool TrackMouseEvent(const TRACKMOUSEEVENT& request);

// System metrics: the large and small icon edges in pixels.
constexpr int SM_CXICON = 11;
constexpr int SM_CXSMICON = 49;
int GetSystemMetrics(int index);

}  // namespace platform
