// SPDX-License-Identifier: MIT
#include "HostWidget.h"

#include "KeyCodes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

namespace platform {
namespace {

float px(qreal v) { return float(v); }

Qt::CursorShape cursorShapeOf(int shape) {
  switch (shape) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizeAll: case vbSizePointer: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

UserControl::Host::Host(QWidget* parent, UserControl* control) : QWidget(parent), control_(control) {
  // Mouse tracking sends moves with no button held to MouseMove. The opaque-paint attribute is set
  // because paintEvent fills the whole rectangle.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

UserControl::Host::~Host() {
  // The window goes before the control (its parent window was deleted): the control tears down.
  if (control_) control_->teardown();
}

void UserControl::Host::setTimer(int id, int milliseconds) {
  // One timer per id is created on first use and reused. Starting it again restarts the interval,
  // and the minimum of 1 ms turns 0 or negative values into the shortest interval.
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id] {
      // Timeouts reach the control only while it is still attached.
      if (control_) control_->Timer(id);
    });
  }
  timer->start(std::max(milliseconds, 1));
}

void UserControl::Host::stopTimer(int id) {
  // An id never set has no timer, and the call does nothing.
  if (QTimer* timer = timers_.value(id)) timer->stop();
}

void UserControl::Host::applyPointer(int shape) {
  // vbDefault unsets the cursor, so the parent's cursor shows; vbCustom uses the customCursor
  // member.
  if (shape == vbDefault)
    unsetCursor();
  else if (shape == vbCustom)
    setCursor(customCursor);
  else
    setCursor(cursorShapeOf(shape));
}

void UserControl::Host::showSurfaceNow() {
  // repaint() paints synchronously, so the flag is set only for that paint: paintEvent shows the
  // surface without calling the control's Paint.
  ownPaint_ = true;
  repaint();
  ownPaint_ = false;
}

void UserControl::Host::showSurfaceLater() {
  // The flag stays set until the next paintEvent, which shows the surface without repainting it
  // and then clears the flag.
  ownPaintPending_ = true;
  update();
}

void UserControl::Host::deliverAccessKey(int keyAscii) {
  if (!control_) return;
  // setFocus runs the focus events, whose handlers may detach the control; that is why control_ is
  // checked again before the key is delivered.
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
  if (control_) control_->AccessKeyPress(keyAscii);
}

int UserControl::Host::surfaceScale() const {
  // Ratios within a twentieth of a whole number take it.
  return std::max(1, int(std::ceil(devicePixelRatioF() - 0.05)));
}

void UserControl::Host::rescaleSurfaceSoon() {
  // Calls made before the zero timer fires collapse into one resize. The resize runs after the
  // current paint, which still draws the surface at its old scale.
  if (rescalePending_) return;
  rescalePending_ = true;
  QTimer::singleShot(0, this, [this] {
    rescalePending_ = false;
    if (control_ && control_->resizeSurface(width(), height())) control_->Resize();
    update();
  });
}

void UserControl::Host::paintEvent(QPaintEvent*) {
  if (!control_) return;
  // Paint runs only for paints the window system asked for, not for those triggered by
  // showSurfaceNow or showSurfaceLater.
  if (!ownPaint_ && !ownPaintPending_) control_->Paint();
  ownPaintPending_ = false;
  const Bitmap& surface = control_->hDC()->target();
  if (surface.scale() != surfaceScale()) rescaleSurfaceSoon();
  // The surface's rows run bottom to top: it is drawn as it lies in memory, flipped. Its colours
  // leave the alpha byte 0, which an RGB32 image must not: a backing store with an alpha channel
  // (Wayland's) took such pixels as see-through, so it is shown through an opaque copy.
  QImage upsideDown = QImage(surface.bits(), surface.width(), surface.height(), surface.stride(), QImage::Format_RGB32)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The device pixel ratio makes the image draw at the surface's logical size.
  upsideDown.setDevicePixelRatio(surface.scale());
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(backgroundRole()));
  // Smoothing is needed only when the surface scale differs from the screen's ratio.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, surface.scale() != devicePixelRatioF());
  // The transform maps y to logicalHeight − y, which flips the rows stored bottom to top.
  painter.setTransform(QTransform(1, 0, 0, -1, 0, surface.logicalHeight()));
  painter.drawImage(QPointF(0, 0), upsideDown);
}

void UserControl::Host::resizeEvent(QResizeEvent*) {
  if (!control_) return;
  // The surface is resized before Resize runs, so the control draws into a surface of the new
  // size.
  control_->resizeSurface(width(), height());
  control_->Resize();
}

void UserControl::Host::showEvent(QShowEvent*) {
  if (control_) control_->Show();
}

void UserControl::Host::hideEvent(QHideEvent*) {
  if (control_) control_->Hide();
}

void UserControl::Host::focusInEvent(QFocusEvent*) {
  if (control_) control_->GotFocus();
}

void UserControl::Host::focusOutEvent(QFocusEvent*) {
  if (control_) control_->LostFocus();
}

void UserControl::Host::keyPressEvent(QKeyEvent* event) {
  if (!control_) return;
  int keyCode = virtualKeyOf(event->key());
  int shift = shiftStateOf(event->modifiers());
  // KeyDown comes for every key; KeyPress follows only for one ASCII character typed without Alt.
  // control_ is checked again because KeyDown may detach it.
  control_->KeyDown(keyCode, shift);
  const QString text = event->text();
  if (control_ && text.size() == 1 && text[0].unicode() < 0x7F && !(event->modifiers() & Qt::AltModifier)) {
    int keyAscii = text[0].unicode();
    control_->KeyPress(keyAscii);
  }
}

void UserControl::Host::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat releases are skipped, so a held key sends repeated KeyDown and only one KeyUp.
  if (!control_ || event->isAutoRepeat()) return;  // a held key repeats its press only
  int keyCode = virtualKeyOf(event->key());
  int shift = shiftStateOf(event->modifiers());
  control_->KeyUp(keyCode, shift);
}

void UserControl::Host::mousePressEvent(QMouseEvent* event) {
  if (!control_) return;
  // The pressed button is kept so that the release can decide whether it made a click.
  pressedButton_ = event->button();
  control_->MouseDown(mouseButtonsOf(event->button()), shiftStateOf(event->modifiers()), px(event->position().x()),
                      px(event->position().y()));
}

void UserControl::Host::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!control_) return;
  pressedButton_ = Qt::NoButton;  // the release that follows makes no click
  control_->DblClick();
  (void)event;
}

void UserControl::Host::mouseMoveEvent(QMouseEvent* event) {
  if (!control_) return;
  control_->MouseMove(mouseButtonsOf(event->buttons()), shiftStateOf(event->modifiers()), px(event->position().x()),
                      px(event->position().y()));
}

void UserControl::Host::mouseReleaseEvent(QMouseEvent* event) {
  if (!control_) return;
  const QPoint at = event->position().toPoint();
  // It is a click only when the same button is released inside the window and inside its mask, if
  // it has one. Example: press left, drag out, release: no Click.
  const bool clicked = event->button() == pressedButton_ && rect().contains(at) && (mask().isEmpty() || mask().contains(at));
  if (event->button() == pressedButton_) pressedButton_ = Qt::NoButton;
  // Any explicit mouse grab ends with the release.
  if (QWidget::mouseGrabber() == this) releaseMouse();
  control_->MouseUp(mouseButtonsOf(event->button()), shiftStateOf(event->modifiers()), px(event->position().x()),
                    px(event->position().y()));
  // Click follows MouseUp, and only while the control is still attached after MouseUp.
  if (clicked && control_) control_->Click();
}

void UserControl::Host::wheelEvent(QWheelEvent* event) {
  // Only the vertical angle delta is passed, unscaled.
  if (control_) control_->MouseWheel(event->angleDelta().y());
}

void UserControl::Host::leaveEvent(QEvent*) {
  if (control_) control_->MouseLeave();
}

}  // namespace platform
