// SPDX-License-Identifier: MIT
#pragma once
// A control of the dictionary's main window by its name, for tests that drive the real window.
#include "dictionary/frmMain.h"

#include <gtest/gtest.h>

#include <QString>

namespace suite::test {

// The control `name` of a window's form; a test that names a control the form lacks fails.
template <typename T>
T* formControl(const platform::StoredForm& form, const char* name) {
  T* found = form.template find<T>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The control `name` of the main window.
template <typename T>
T& windowControl(const Tavrel::frmMain& window, const char* name) {
  return *formControl<T>(window.controls(), name);
}

}  // namespace suite::test
