// SPDX-License-Identifier: MIT
#pragma once
// Window messages as numbers, with their decoded parameters, for handlers that sit in a window's
// message path (see MessageHooks). The numbers are those the controls were designed with.
#include "platform/usercontrol/UserControl.h"

#include <cstdint>

namespace platform {

using LRESULT = std::intptr_t;

constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_SIZING = 0x0214;
constexpr unsigned WM_MOVING = 0x0216;
constexpr unsigned WM_EXITSIZEMOVE = 0x0232;
constexpr unsigned WM_MOUSELEAVE = 0x02A3;

constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

constexpr int WHEEL_DELTA = 120;

// One message as its handler receives it, its parameters already decoded.
struct HookedMessage {
  HWND window = 0;
  unsigned number = 0;   // WM_*
  POINT point{};         // mouse messages: client coordinates; the wheel: screen coordinates
  unsigned keys = 0;     // mouse messages and the wheel: the MK_* buttons and keys held
  int wheelDelta = 0;    // the wheel: multiples of WHEEL_DELTA, positive turned away from the user
  bool active = false;   // WM_ACTIVATE: activated rather than deactivated
};

}  // namespace platform
