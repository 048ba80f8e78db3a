// SPDX-License-Identifier: MIT
#pragma once
// Puts a handler into the message path of windows (their subclassing): each window's chosen
// messages reach the handler before the window's own processing, after it, or both. The
// window's own processing always runs unless a before-handler sets `handled`, and the handler
// sees it complete when it runs after.
//
// Qt events become the messages of WindowMessages.h:
//   mouse move, left press and release, wheel (vertical turns only) and the pointer leaving
//   (only when asked for with TrackMouseEvent) on any window;
//   activation and deactivation, moving and sizing (of a shown window, when its position or
//   size changed) on top-level windows. The window system does not report the end of a user's
//   move or resize, so WM_EXITSIZEMOVE follows the last move or size step once the window has
//   kept still for kMoveSizeQuietMs.
// WM_TIMER is not delivered here: window timers notify their control directly.
#include "platform/hooks/WindowMessages.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

constexpr int MSG_AFTER = 1;
constexpr int MSG_BEFORE = 2;
constexpr int MSG_BEFORE_AND_AFTER = 3;
constexpr unsigned ALL_MESSAGES = 0xFFFFFFFF;
constexpr int kMoveSizeQuietMs = 250;

class MessageHooks {
 public:
  using Handler = std::function<void(bool before, bool& handled, LRESULT& result, const HookedMessage& message)>;

  explicit MessageHooks(Handler handler);
  ~MessageHooks();
  MessageHooks(const MessageHooks&) = delete;
  MessageHooks& operator=(const MessageHooks&) = delete;

  // Enters the window's message path; false for no window. Entering it again changes nothing.
  bool Subclass(HWND window);
  // Adds a message (or ALL_MESSAGES) to a subclassed window's before and/or after list.
  // Adding one already in a list changes nothing.
  void AddMsg(HWND window, unsigned message, int timing);
  // Leaves every window's message path and forgets all lists.
  void UnSubclassAll();

  bool isSubclassed(HWND window) const;
  bool isEmpty() const { return entries_.empty(); }

  class Entry;

 private:
  Handler handler_;
  std::vector<Entry*> entries_;  // each entry deletes itself when released
};

}  // namespace platform
