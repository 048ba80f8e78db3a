// SPDX-License-Identifier: MIT
#include "WindowServices.h"

#include "HookRegistry.h"

#include <QWidget>

namespace platform {

POINT ScreenToClient(HWND window, POINT screen) {
  auto* widget = reinterpret_cast<QWidget*>(window);
  if (!widget) return screen;
  // mapFromGlobal uses the widget's current place on screen, so the result is only valid until it
  // moves.
  const QPoint local = widget->mapFromGlobal(QPoint(screen.x, screen.y));
  return {local.x(), local.y()};
}

bool pointerLeaveTrackingAvailable() { return true; }

bool TrackMouseEvent(const TRACKMOUSEEVENT& request) {
  // Requests without TME_LEAVE are refused; no other tracking is offered.
  if (!(request.dwFlags & TME_LEAVE)) return false;
  // Returns false when no MessageHooks entry intercepts this window, since there is then nothing
  // to set the leave flag on.
  return hookTrackLeave(reinterpret_cast<QWidget*>(request.hwndTrack));
}

int GetSystemMetrics(int index) {
  switch (index) {
    // Fixed sizes: 32 for large icons and 16 for small; any other index gives 0.
    case SM_CXICON: return 32;
    case SM_CXSMICON: return 16;
    default: return 0;
  }
}

}  // namespace platform
