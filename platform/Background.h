#pragma once
// Work that the user-interface thread hands off: run on a worker thread, its outcome handed back
// on the user-interface thread; and work that waits until a window has first been painted.
#include <functional>

namespace platform {

class Form;

// Runs `work` on a worker thread, then `done` on the user-interface thread. `work` must not touch
// windows or controls; `done` may.
void runInBackground(std::function<void()> work, std::function<void()> done);

// Runs `then` on the user-interface thread after the next paint of `window`; called before the
// window is first shown, that is its first paint.
void afterFirstPaint(Form& window, std::function<void()> then);

}  // namespace platform
