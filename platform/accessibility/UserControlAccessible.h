// SPDX-License-Identifier: MIT
#pragma once
// The accessibility interface of a user control's window, from its description; items of the
// control (tabs) are children of their own, ahead of the control's child windows.
#include "platform/usercontrol/HostWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace platform::accessibility {

class UserControlAccessible : public QAccessibleWidget {
 public:
  explicit UserControlAccessible(UserControl::Host* host);
  ~UserControlAccessible() override;

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

  UserControl::Host* host() const { return host_.data(); }
  int itemCount() const;

 private:
  QPointer<UserControl::Host> host_;
  mutable std::vector<QAccessible::Id> items_;  // registered item interfaces, made on demand
};

}  // namespace platform::accessibility
