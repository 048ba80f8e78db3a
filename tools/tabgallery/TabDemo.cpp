// SPDX-License-Identifier: MIT
// A stored-form window with the dictionary's tab strip and controls on several of its pages.
// Every event of the strip is printed on standard output and shown in the status line.
//   tab_demo [form.json]
#include "controls/button/ButtonKind.h"
#include "controls/tabstrip/TabKind.h"
#include "controls/tabstrip/ctlAeroTab.h"

#include "platform/Program.h"
#include "platform/controls/Label.h"
#include "platform/forms/StoredForm.h"
#include "tools/support/ToolSupport.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Handlers reach the form only through this global; report uses it without a null check, so events
// must stop arriving once it is reset on quit.
std::unique_ptr<platform::StoredForm> demo;

// Each event is flushed to standard output at once, so a pipe sees it line by line. It also
// becomes the caption of the label named lblStatus when the form has one.
void report(const QString& text) {
  std::printf("%s\n", qPrintable(text));
  std::fflush(stdout);
  if (auto* status = demo->find<platform::Label>(QStringLiteral("lblStatus"))) status->setCaption(text);
}

void wire(ctlAeroTab& tab) {
  auto& e = tab.events;
  // BeforeTabSwitch leaves its bool argument untouched. The by-reference parameters here and below
  // are only read.
  e.BeforeTabSwitch = [](short to, bool&) { report(QStringLiteral("BeforeTabSwitch %1").arg(to)); };
  // The strip is captured by reference and must outlive its handlers. ActiveTab is read inside the
  // handler to print the new index beside the old one.
  e.TabSwitch = [&tab](short from) {
    report(QStringLiteral("TabSwitch from %1 to %2").arg(from).arg(tab.ActiveTab()));
  };
  e.MouseEnter = [] { report(QStringLiteral("MouseEnter")); };
  e.MouseLeave = [] { report(QStringLiteral("MouseLeave")); };
  e.MouseHover = [](std::int32_t& t, float& x, float& y) {
    report(QStringLiteral("MouseHover %1 at %2,%3").arg(t).arg(x).arg(y));
  };
  e.MouseScrollUp = [] { report(QStringLiteral("MouseScrollUp")); };
  e.MouseScrollDown = [] { report(QStringLiteral("MouseScrollDown")); };
  e.KeyDown = [](short& code, short& shift) { report(QStringLiteral("KeyDown %1 %2").arg(code).arg(shift)); };
  e.Status = [](const QString& text) { report(QStringLiteral("Status %1").arg(text)); };
  e.AfterCompleteInit = [] { report(QStringLiteral("AfterCompleteInit")); };
  e.TabRemove = [](std::int32_t& index) { report(QStringLiteral("TabRemove %1").arg(index)); };
  e.TabInsert = [](std::int32_t& index) { report(QStringLiteral("TabInsert %1").arg(index)); };
}

// Both kinds are registered before the form is loaded, so its controls of those kinds can be
// created. openDemoForm ends the program if the form cannot be read. Events are wired only when a
// strip named tabFrame exists.
void startup() {
  button::registerButtonKind();
  tabstrip::registerTabStripKind();
  demo = suite::tools::openDemoForm(QStringLiteral("TabDemoForm.json"));
  if (auto* tab = demo->find<ctlAeroTab>(QStringLiteral("tabFrame"))) wire(*tab);
  // The form is destroyed on aboutToQuit, while the application still exists.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { demo.reset(); });
  demo->form().show();
}

}  // namespace

int main(int argc, char** argv) {
  return platform::runProgram(argc, argv, {QStringLiteral("TabDemo"), QString(), QString()}, startup);
}
