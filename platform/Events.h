// SPDX-License-Identifier: MIT
#pragma once
// The event loop as the programs see it: yielding inside long loops, and ending the program.
#include <functional>

namespace platform {

// Lets the window handle its pending events (clicks, paints, the close box) in the middle of a
// long loop. Processing is skipped when it last ran less than a few milliseconds ago, so calling
// this after every line of a large file costs next to nothing; a click still arrives within
// that interval.
void DoEvents();

// Counts the DoEvents calls that let other code run (an event pass or the test hook). While it
// stays the same, nothing but the caller has run, so what the caller read from a window holds.
unsigned long long yieldGeneration();

// Ends the program at once, wherever it is: no handler, no window teardown.
[[noreturn]] void EndProgram(int exitCode = 0);

// Test seams. The yield hook runs on every DoEvents call, before any processing, so a test can
// act at exactly the points where a user's click could be handled. The end hook replaces the
// ending of the process; it must not return (a test throws from it).
void setYieldHook(std::function<void()> hook);
void setEndHook(std::function<void(int exitCode)> hook);

}  // namespace platform
