// SPDX-License-Identifier: MIT
#include "launcher/frmMain.h"

#include "controls/button/ButtonKind.h"
#include "controls/button/ctlAButton.h"
#include "controls/progressbar/ProgressBarKind.h"
#include "controls/progressbar/ctlProgressBar.h"
#include "imaging/cls32bppDIB.h"
#include "launcher/RunSetup.h"
#include "launcher/WindowRules.h"
#include "launcher/mdlVariables.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/accessibility/AccessibleControls.h"
#include "platform/controls/Label.h"

namespace Oskent {
namespace {

// The window's stored form, built into the program.
const QString kFormPath = QStringLiteral(":/launcher/frmMain.json");
// The window's icon among the program's own resources.
constexpr int kIconResource = 1;

platform::FormDescription loadDescription() {
  // Runs inside the constructor's member initializer, so both control kinds and the accessibility
  // support are in place before StoredForm is built from the description.
  button::registerButtonKind();
  progressbar::registerProgressBarKind();
  platform::accessibility::install();  // a screen reader can read the Cancel button
  // An unreadable description gives an empty one, so the window is still built; every control
  // lookup may then return null, which each caller checks.
  return platform::loadFormDescription(kFormPath).value_or(platform::FormDescription{});
}

}  // namespace

frmMain::frmMain() : stored_(std::make_unique<platform::StoredForm>(loadDescription())) {
  cls32bppDIB icon;
  // When the PNG resource cannot be loaded, no icon is set.
  if (icon.LoadPicture_Resource(kIconResource, QStringLiteral("PNG"))) stored_->form().setIcon(icon.handle());
  // Every close request, whether from Unload, Cancel or the close box, goes through
  // Form_QueryUnload, whose result decides whether the window closes.
  stored_->form().setQueryUnload([this] { return Form_QueryUnload(); });
  if (ctlAButton* cancel = cmdCancel()) cancel->events.Click = [this] { cmdCancel_Click(); };
  // Without a progress bar in the description, progress_ stays null and Form_Load skips the set-up
  // run entirely.
  if (ctlProgressBar* bar = pgbProcess()) progress_ = std::make_unique<ProgressBarIndicator>(*bar);
}

frmMain::~frmMain() = default;

// Each accessor searches the stored form by name on every call; null means the description has no
// such control.
platform::Label* frmMain::lblMessage() const { return stored_->find<platform::Label>(QStringLiteral("lblMessage")); }
ctlProgressBar* frmMain::pgbProcess() const { return stored_->find<ctlProgressBar>(QStringLiteral("pgbProcess")); }
ctlAButton* frmMain::cmdCancel() const { return stored_->find<ctlAButton>(QStringLiteral("cmdCancel")); }

void frmMain::Form_Load() {
  const mdlVariables::StarterTexts& texts = mdlVariables::Texts();
  platform::Form& form = stored_->form();
  SeedThemes();
  // Cleared before the run, so a close during it asks the ExitMessage question instead of ending
  // at once.
  RunFinished_ = false;
  form.setCaption(platform::app::title());
  // Hidden while the texts and theme are set, then shown once they are in place.
  form.hide();
  platform::DoEvents();
  if (platform::Label* label = lblMessage()) label->setCaption(texts.Loading);
  if (ctlProgressBar* bar = pgbProcess()) bar->setText(texts.Waiting);
  if (ctlAButton* cancel = cmdCancel()) cancel->setCaption(texts.Cancel);
  if (ctlProgressBar* bar = pgbProcess()) bar->setTheme(RandomTheme());
  form.show();
  platform::DoEvents();
  if (ctlAButton* cancel = cmdCancel()) cancel->Refresh();
  platform::DoEvents();
  // A Yes to the exit question, given during one of RunSetup's event rounds, ends the launcher
  // inside this call.
  if (progress_) RunSetup(*progress_);
  RunFinished_ = true;
  // With RunFinished_ now true, this close ends the launcher without asking.
  Unload();
}

void frmMain::Unload() { stored_->form().close(); }

bool frmMain::Form_QueryUnload() {
  bool cancel = false;
  HandleUnload(RunFinished_, cancel);
  return !cancel;
}

// Takes the same path as the close box, so Cancel during the run also asks before quitting.
void frmMain::cmdCancel_Click() { Unload(); }

void loadMainWindow() {
  // The window lives until the launcher ends, which happens inside its own handlers.
  static frmMain* window = new frmMain;
  // A second call reuses the same window and runs its whole load handler again.
  window->Form_Load();
}

}  // namespace Oskent
