#pragma once
// The dictionary's main window.
#include "platform/Form.h"

namespace Tavrel {

class frmMain {
 public:
  frmMain();

  // Runs the window's load handler and shows it.
  void Show();

  platform::Form& form() { return form_; }

 private:
  void Form_Load();

  platform::Form form_;
};

}  // namespace Tavrel
