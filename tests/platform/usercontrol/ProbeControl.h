// SPDX-License-Identifier: MIT
#pragma once
// A user control that records the notifications it gets, by name.
#include "platform/usercontrol/UserControl.h"

#include <QStringList>

class ProbeControl : public platform::UserControl {
 public:
  // bareAccessKeys is what takesBareAccessKeys returns, so a probe built with true reports that it
  // takes access keys typed without Alt, as the button-like probe in the access-key test does.
  explicit ProbeControl(QWidget* parent, bool bareAccessKeys = false)
      : UserControl(parent), bare_(bareAccessKeys) {}
  // Calls teardown here, before the base destructor runs, so Terminate still reaches this class's
  // override and is logged in seen.
  ~ProbeControl() override { teardown(); }

  QStringList seen;
  // AccessKeyPress sets this to the key it got; tests reset it to 0 to see whether a later key
  // arrives at all.
  int lastAccessKey = 0;
  using UserControl::PropertyChanged;

 protected:
  void Click() override { seen << QStringLiteral("Click"); }
  void DblClick() override { seen << QStringLiteral("DblClick"); }
  // b is the button number, so a left press is logged as "MouseDown1".
  void MouseDown(int b, int, float, float) override { seen << QStringLiteral("MouseDown%1").arg(b); }
  void MouseUp(int b, int, float, float) override { seen << QStringLiteral("MouseUp%1").arg(b); }
  void Paint() override { seen << QStringLiteral("Paint"); }
  void Timer(int id) override { seen << QStringLiteral("Timer%1").arg(id); }
  void Terminate() override { seen << QStringLiteral("Terminate"); }
  void AmbientChanged(const QString& name) override { seen << QStringLiteral("Ambient:") + name; }
  void AccessKeyPress(int key) override {
    lastAccessKey = key;
    seen << QStringLiteral("AccessKey");
  }
  bool takesBareAccessKeys() const override { return bare_; }

 private:
  bool bare_;
};
