#pragma once
// Window messages as numbers, with their parameters, for handlers that sit in a window's message
// path (see MessageHooks). The numbers are those the controls were designed with.
#include "platform/usercontrol/UserControl.h"

#include <cstdint>

namespace platform {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr unsigned WM_ACTIVATE = 0x0006;       // wParam: WA_INACTIVE 0 or WA_ACTIVE 1
constexpr unsigned WM_TIMER = 0x0113;          // wParam: the timer's identifier
constexpr unsigned WM_MOUSEMOVE = 0x0200;      // wParam: MK_* keys; lParam: client x, y
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;     // wParam: delta in the high word, MK_* keys low
constexpr unsigned WM_SIZING = 0x0214;
constexpr unsigned WM_MOVING = 0x0216;
constexpr unsigned WM_EXITSIZEMOVE = 0x0232;
constexpr unsigned WM_MOUSELEAVE = 0x02A3;

constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

constexpr int WHEEL_DELTA = 120;

// Two signed 16-bit values in one parameter, low word first.
constexpr LPARAM MAKELPARAM(int low, int high) {
  return LPARAM(std::int32_t(std::uint32_t(std::uint16_t(low)) | (std::uint32_t(std::uint16_t(high)) << 16)));
}
constexpr int GET_X_LPARAM(LPARAM lp) { return std::int16_t(std::uint32_t(lp) & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return std::int16_t((std::uint32_t(lp) >> 16) & 0xFFFF); }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return std::int16_t((std::uint32_t(wp) >> 16) & 0xFFFF); }

}  // namespace platform
