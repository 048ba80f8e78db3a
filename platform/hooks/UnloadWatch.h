// SPDX-License-Identifier: MIT
#pragma once
// Watches a top-level window's unload question: when the user (or the program) asks the
// window to close, the watcher hears it after the window itself has answered, with the cancel
// flag that answer set and the unload mode.
#include "platform/usercontrol/UserControl.h"

#include <functional>
#include <memory>

namespace platform {

constexpr int vbFormControlMenu = 0;  // closed from the window's close box or menu

class UnloadWatch {
 public:
  using Handler = std::function<void(bool cancel, int unloadMode)>;

  UnloadWatch();
  ~UnloadWatch();
  UnloadWatch(const UnloadWatch&) = delete;
  UnloadWatch& operator=(const UnloadWatch&) = delete;

  // Watches `form` (a top-level window); false for no window. Replaces an earlier watch.
  bool watch(HWND form, Handler handler);
  void stop();
  bool isWatching() const;

  class Filter;

 private:
  Filter* filter_ = nullptr;  // deletes itself when released
};

}  // namespace platform
