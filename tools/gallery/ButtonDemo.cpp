// SPDX-License-Identifier: MIT
// A stored-form window with three buttons, a label and a text box. Every button event is
// printed on standard output ("cmdSearch Click"), and the label shows the last click.
//   button_demo [form.json]
#include "controls/button/ButtonKind.h"
#include "controls/button/ctlAButton.h"

#include "platform/Program.h"
#include "platform/controls/Label.h"
#include "platform/forms/StoredForm.h"
#include "tools/support/ToolSupport.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Owns the form and lives for the whole run, so the Click handlers can reach the label.
std::unique_ptr<platform::StoredForm> demo;

// The flush makes each event line appear at once when standard output is a pipe.
void report(const QString& name, const char* event) {
  std::printf("%s %s\n", qPrintable(name), event);
  std::fflush(stdout);
}

// A name that is not found is skipped. The handlers capture the name by value, and Click also
// captures the raw button pointer, which stays valid while demo holds the form.
void wire(const QString& name) {
  auto* button = demo->find<ctlAButton>(name);
  if (!button) return;
  button->events.MouseDown = [name](short&, short&, float&, float&) { report(name, "MouseDown"); };
  button->events.MouseUp = [name](short&, short&, float&, float&) { report(name, "MouseUp"); };
  button->events.KeyDown = [name](short&, short&) { report(name, "KeyDown"); };
  button->events.KeyUp = [name](short&, short&) { report(name, "KeyUp"); };
  button->events.MouseOver = [name] { report(name, "MouseOver"); };
  button->events.MouseOut = [name] { report(name, "MouseOut"); };
  button->events.Click = [name, button] {
    // A button with checkbox behaviour reports its state after the click.
    report(name, button->CheckBoxBehaviour() ? (button->value() ? "Click ticked" : "Click unticked") : "Click");
    if (auto* status = demo->find<platform::Label>(QStringLiteral("lblStatus")))
      status->setCaption(QStringLiteral("%1 clicked").arg(name));
  };
}

void startup() {
  button::registerButtonKind();
  // The button kind is registered before the form that holds the buttons is opened.
  demo = suite::tools::openDemoForm(QStringLiteral("DemoForm.json"));
  for (const char* name : {"cmdSearch", "cmdClear", "cmdTick"}) wire(QString::fromLatin1(name));
  // The form is released when aboutToQuit is emitted, while the application object still exists.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { demo.reset(); });
  demo->form().show();
}

}  // namespace

int main(int argc, char** argv) {
  return platform::runProgram(argc, argv, {QStringLiteral("ButtonDemo"), QString(), QString()}, startup);
}
