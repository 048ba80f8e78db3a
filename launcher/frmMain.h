// SPDX-License-Identifier: MIT
#pragma once
// The launcher window: a label, the progress bar and a Cancel button, built from its stored form.
// Its load handler performs the whole set-up run and then closes the window, which ends the
// launcher; while the run is under way, Cancel and the close box ask before quitting.
#include "launcher/ProgressBarIndicator.h"
#include "platform/forms/StoredForm.h"

#include <memory>

class ctlAButton;
class ctlProgressBar;
namespace platform {
class Label;
}

namespace Oskent {

class frmMain {
 public:
  frmMain();
  ~frmMain();
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;

  // The load handler: fills in the texts, picks the bar's theme, shows the window, performs the
  // run and unloads the window. Unloading after the run ends the launcher.
  void Form_Load();
  // Asks the window to close, as Cancel and the close box do; the unload handler decides.
  void Unload();

  bool RunFinished() const { return RunFinished_; }

  platform::StoredForm& stored() { return *stored_; }
  platform::Label* lblMessage() const;
  ctlProgressBar* pgbProcess() const;
  ctlAButton* cmdCancel() const;

 private:
  // The unload handler: returns false (cancel) to keep the window.
  bool Form_QueryUnload();
  void cmdCancel_Click();

  std::unique_ptr<platform::StoredForm> stored_;
  std::unique_ptr<ProgressBarIndicator> progress_;
  bool RunFinished_ = false;
};

// The start-up routine's last step: loads the launcher window and runs its load handler.
void loadMainWindow();

}  // namespace Oskent
