// SPDX-License-Identifier: MIT
#include "AccessibleControls.h"

#include "IntrinsicControlAccessible.h"
#include "UserControlAccessible.h"

#include "platform/controls/CaptionedButton.h"
#include "platform/controls/Control.h"
#include "platform/usercontrol/HostWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <typeinfo>

namespace platform::accessibility {
namespace {

std::vector<Describer>& describers() {
  static std::vector<Describer> list;
  return list;
}

// A press from assistive technology is the space bar pressed and let go on the control. It is
// queued: the caller (a screen reader waiting for its answer) gets its reply before the click
// runs, which may open a modal box with an event loop of its own.
void pressWithSpaceBar(QWidget* widget) {
  if (!widget) return;
  QTimer::singleShot(0, widget, [target = QPointer<QWidget>(widget)] {
    if (!target) return;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(target, &down);
    if (target) QApplication::sendEvent(target, &up);
  });
}

std::optional<Description> describeButton(UserControl& control) {
  const auto* button = dynamic_cast<const CaptionedButton*>(&control);
  if (!button) return std::nullopt;
  Description d;
  d.role = Role::PushButton;
  d.name = nameFromCaption(button->Caption());
  d.keyBinding = keyBindingFromCaption(button->Caption());
  d.state.enabled = button->Enabled();
  QWidget* widget = control.widget();
  d.press = [widget](int) { pressWithSpaceBar(widget); };
  return d;
}

// A plain top-level window (a form) is a frame to assistive technology; dialogs and message
// boxes keep Qt's own roles.
bool isPlainWindow(const QObject* object) {
  if (object->metaObject() != &QWidget::staticMetaObject) return false;
  const auto* widget = static_cast<const QWidget*>(object);
  return widget->isWindow() && widget->windowType() == Qt::Window;
}

// An intrinsic control's window, or a window inside one (a pane's page, a list's scroll bar);
// never a drawn control's window, which describes itself.
bool isPartOfIntrinsicControl(const QWidget* widget) {
  for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    if (dynamic_cast<const UserControl::Host*>(w)) return false;
    if (Control::fromWidget(w)) return true;
  }
  return false;
}

// A window whose interface this file makes, rather than Qt.
bool isDescribedHere(QWidget* widget) {
  if (auto* host = dynamic_cast<UserControl::Host*>(widget)) return host->control() != nullptr;
  return isPlainWindow(widget) || isPartOfIntrinsicControl(widget);
}

bool isMadeHere(QAccessibleInterface* interface) {
  return dynamic_cast<UserControlAccessible*>(interface) || isWrappedIntrinsicControl(interface) ||
         typeid(*interface) == typeid(QAccessibleWidget);
}

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (auto* host = dynamic_cast<UserControl::Host*>(object)) {
    if (!host->control() || !describe(*host->control())) return nullptr;
    return new UserControlAccessible(host);
  }
  auto* widget = static_cast<QWidget*>(object);
  if (isPlainWindow(object)) return new QAccessibleWidget(widget, QAccessible::Window);
  if (isPartOfIntrinsicControl(widget)) return wrapIntrinsicControl(widget);
  return nullptr;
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

void renewInterfaces(QWidget* root) {
  if (!root || !QAccessible::isActive()) return;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (!isDescribedHere(widget)) continue;
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    if (cached && !isMadeHere(cached)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
  }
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

QString keyBindingFromCaption(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;  // "&&" is a plain "&"
      continue;
    }
    return QStringLiteral("Alt+") + caption[i + 1].toUpper();
  }
  return {};
}

}  // namespace platform::accessibility
