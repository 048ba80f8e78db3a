// SPDX-License-Identifier: MIT
#pragma once
// What every intrinsic control offers its window: a place in twips, visibility, and the Qt
// widget underneath for the window's layout code.
#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Position and size inside the parent, in twips.
  void moveTwips(int left, int top, int width, int height);
  // The left edge in twips, kept exactly as set (the window stands at the nearest pixel); a
  // window moved by other means reads back its pixel position in twips.
  int Left() const;
  void setLeft(int twips);
  void setVisible(bool visible);
  bool isVisible() const;
  // The control's font by face name and size in points.
  void setFont(const QString& faceName, double points);
  // Gives the control the keyboard focus.
  void setFocus();
  // What assistive technology calls the control when no label names it.
  void setAccessibleName(const QString& name);

  // Null once the widget is gone (its parent window was closed and deleted).
  QWidget* widget() const;
  // The control whose window `widget` is; nullptr for any other widget.
  static Control* fromWidget(const QWidget* widget);

 protected:
  // Takes ownership of `widget` unless it has a parent, which then owns it.
  explicit Control(QWidget* widget);

 private:
  QPointer<QWidget> widget_;
  int leftTwips_ = 0;
  int leftPixels_ = 0;  // where leftTwips_ put the window
};

}  // namespace platform
