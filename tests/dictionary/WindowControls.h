// SPDX-License-Identifier: MIT
#pragma once
// A control of the dictionary's main window by its name, for tests that drive the real window.
#include "dictionary/frmMain.h"

#include <gtest/gtest.h>

#include <QString>

namespace suite::test {

// The control `name` of `window`; a test that names a control the window lacks fails.
template <typename T>
T& windowControl(const Tavrel::frmMain& window, const char* name) {
  T* found = window.controls().template find<T>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

}  // namespace suite::test
