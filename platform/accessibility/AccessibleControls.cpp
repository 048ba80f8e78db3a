#include "AccessibleControls.h"

#include "UserControlAccessible.h"

#include "platform/controls/CaptionedButton.h"
#include "platform/usercontrol/HostWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

namespace platform::accessibility {
namespace {

std::vector<Describer>& describers() {
  static std::vector<Describer> list;
  return list;
}

// A press from assistive technology is the space bar pressed and let go on the control.
void pressWithSpaceBar(QWidget* widget) {
  if (!widget) return;
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(widget, &down);
  QApplication::sendEvent(widget, &up);
}

std::optional<Description> describeButton(UserControl& control) {
  const auto* button = dynamic_cast<const CaptionedButton*>(&control);
  if (!button) return std::nullopt;
  Description d;
  d.role = Role::PushButton;
  d.name = nameFromCaption(button->Caption());
  d.state.enabled = button->Enabled();
  QWidget* widget = control.widget();
  d.press = [widget](int) { pressWithSpaceBar(widget); };
  return d;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
  auto* host = dynamic_cast<UserControl::Host*>(object);
  if (!host || !host->control() || !describe(*host->control())) return nullptr;
  return new UserControlAccessible(host);
}

}  // namespace

void registerDescriber(Describer describer) { describers().push_back(std::move(describer)); }

std::optional<Description> describe(UserControl& control) {
  for (const Describer& d : describers())
    if (auto description = d(control)) return description;
  return describeButton(control);
}

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
}

QString nameFromCaption(const QString& caption) {
  QString name;
  name.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // the marker goes, "&&" leaves one "&"
    name.append(caption[i]);
  }
  return name;
}

}  // namespace platform::accessibility
