// SPDX-License-Identifier: MIT
#pragma once
// A test that drives the dictionary's real main window over a program folder of its own: the
// test writes its data files into `folder`, then opens the window, and finds its controls by name.
#include "DataFilesFixture.h"
#include "WindowControls.h"

#include "controls/button/ctlAButton.h"
#include "dictionary/frmMain.h"
#include "platform/App.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace suite::test {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::app::setIdentity(QStringLiteral("Tavrel"), QStringLiteral("Tavrel Suite"));
    platform::app::setPath(folder.path());
  }
  // The window goes before anything a derived test set up for it (its data folder, say).
  void TearDown() override { window.reset(); }

  void openWindow() {
    window = std::make_unique<Tavrel::frmMain>();
    window->Show();
    QApplication::processEvents();
  }

  template <typename T>
  T* control(const platform::StoredForm& form, const char* name) const {
    return formControl<T>(form, name);
  }
  // A control of the main window.
  template <typename T>
  T* main(const char* name) const {
    return control<T>(window->controls(), name);
  }
  // Presses a drawn button as the keyboard does.
  static void press(ctlAButton& button) {
    button.widget()->setFocus();
    QTest::keyClick(button.widget(), Qt::Key_Space);
  }

  DataFilesFolder folder;
  platform::testing::ScriptedMessageBoxes boxes;
  std::unique_ptr<Tavrel::frmMain> window;
};

}  // namespace suite::test
