// SPDX-License-Identifier: MIT
#pragma once
// What the dictionary's tool windows beside the main one share (the handwriting pad, the radical
// index, the character card): each is built from its stored form the first time it is shown, so
// that the main window pays nothing for it at start; it has its own caption, closes on Escape,
// and puts the keyboard focus on the control a user starts with whenever it is shown.
#include "platform/forms/StoredForm.h"

#include <QString>

#include <memory>

namespace Tavrel {

class ToolWindow {
 public:
  virtual ~ToolWindow();
  ToolWindow(const ToolWindow&) = delete;
  ToolWindow& operator=(const ToolWindow&) = delete;

  // Builds the window the first time, then shows it in front.
  void Show();

  // The window's controls by name; nullptr before the first Show.
  platform::StoredForm* controls() const { return stored_.get(); }

 protected:
  // `formResource` names the stored form among the program's resources.
  ToolWindow(const char* formResource, const char16_t* caption);

  // Makes what the window needs besides its controls (data, a model); once, before the form.
  virtual void prepare() {}
  // Sets up the controls of the form just loaded.
  virtual void setUp(platform::StoredForm& form) = 0;
  // The control that takes the keyboard focus when the window is shown.
  virtual void focusFirst(platform::StoredForm& form) = 0;

 private:
  const char* formResource_;
  const char16_t* caption_;
  std::unique_ptr<platform::StoredForm> stored_;
};

}  // namespace Tavrel
