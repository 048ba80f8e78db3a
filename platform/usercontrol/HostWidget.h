// SPDX-License-Identifier: MIT
#pragma once
// The Qt window under a user control. Private to the host layer.
#include "platform/usercontrol/UserControl.h"

#include <QCursor>
#include <QHash>
#include <QWidget>

class QTimer;

namespace platform {

class UserControl::Host : public QWidget {
 public:
  Host(QWidget* parent, UserControl* control);
  ~Host() override;

  UserControl* control() const { return control_; }
  void detach() { control_ = nullptr; }
  void setTimer(int id, int milliseconds);
  void killTimer(int id) = delete;  // QObject's; window timers go through stopTimer
  void stopTimer(int id);
  void applyPointer(int shape);
  void moveFocusInWindow(bool next) { focusNextPrevChild(next); }
  // The pointer image for the custom shape.
  QCursor customCursor;
  // Paints of the control's own asking show the surface without a Paint notification.
  void showSurfaceNow();
  void showSurfaceLater();

  // Device pixels per logical pixel for the control's surface on the window's screen: the
  // screen's ratio rounded up to a whole number (1.25 and 1.5 give 2), so that the drawing code
  // paints whole device pixels; the paint scales the surface down to a fractional ratio.
  int surfaceScale() const;

  // Access keys reach the control through these.
  void deliverAccessKey(int keyAscii);
  bool takesBareAccessKeys() const { return control_ && control_->takesBareAccessKeys(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The window came to a screen of another ratio: the surface is made anew and the control
  // draws itself again, after the paint under way.
  void rescaleSurfaceSoon();

  UserControl* control_;
  QHash<int, QTimer*> timers_;
  Qt::MouseButton pressedButton_ = Qt::NoButton;
  bool ownPaint_ = false;
  bool ownPaintPending_ = false;
  bool rescalePending_ = false;
};

}  // namespace platform
