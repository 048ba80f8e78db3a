// SPDX-License-Identifier: MIT
#include "UserControl.h"

#include "AccessKeyRouter.h"
#include "HostWidget.h"
#include "PictureImage.h"

#include "platform/controls/OutOfView.h"
#include "platform/drawing/Blit.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Shapes.h"
#include "platform/drawing/SystemColors.h"
#include "platform/Units.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QRegion>

namespace platform {
namespace {

// The alpha channel is dropped; only red, green and blue go into the COLORREF.
COLORREF colorRef(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace

// --- The control -------------------------------------------------------------------------------

UserControl::UserControl(QWidget* parent)
    : Control(new Host(parent, this)), dc_(CreateCompatibleDC(nullptr)) {
  AccessKeyRouter::install();
  // The font and the colours go into the device context here, so text drawn before any setter runs
  // already uses the current members.
  selectSurfaceObjects();
  // This makes the first surface at the window's current size. At zero width or height, only the
  // scale size is recorded and no bitmap is made.
  resizeSurface(widget()->width(), widget()->height());
}

UserControl::Host* UserControl::host() const { return static_cast<Host*>(widget()); }

// The window is detached first, so that during its own destruction its control() gives null and
// not this object as it is destroyed.
UserControl::~UserControl() {
  if (Host* window = host()) {
    window->detach();
    delete window;
  }
  DeleteDC(dc_);
}

// Terminate runs at most once, however often teardown is called.
void UserControl::teardown() {
  if (terminated_) return;
  terminated_ = true;
  Terminate();
}

// Each property that differs raises one AmbientChanged with its name, in this fixed order.
// ambient_ already holds the new values when the handlers run.
void UserControl::setAmbient(const AmbientProperties& ambient) {
  const AmbientProperties old = ambient_;
  ambient_ = ambient;
  if (old.UserMode != ambient.UserMode) AmbientChanged(QStringLiteral("UserMode"));
  if (!(old.Font == ambient.Font)) AmbientChanged(QStringLiteral("Font"));
  if (old.BackColor != ambient.BackColor) AmbientChanged(QStringLiteral("BackColor"));
  if (old.ForeColor != ambient.ForeColor) AmbientChanged(QStringLiteral("ForeColor"));
  if (old.DisplayAsDefault != ambient.DisplayAsDefault) AmbientChanged(QStringLiteral("DisplayAsDefault"));
  if (old.DisplayName != ambient.DisplayName) AmbientChanged(QStringLiteral("DisplayName"));
}

// This goes through setAmbient, so a change raises AmbientChanged("DisplayAsDefault"), and setting
// the same value raises nothing.
void UserControl::setDisplayAsDefault(bool shown) {
  AmbientProperties ambient = ambient_;
  ambient.DisplayAsDefault = shown;
  setAmbient(ambient);
}

// Being the default button also shows through the ambient DisplayAsDefault. The cancel flag below
// has no ambient counterpart.
void UserControl::setDefaultButton(bool isDefault) {
  default_ = isDefault;
  setDisplayAsDefault(isDefault);
}

void UserControl::setCancelButton(bool isCancel) { cancel_ = isCancel; }

void UserControl::setPropertyChangedHandler(std::function<void(const QString&)> handler) {
  propertyChanged_ = std::move(handler);
}

// With no handler set, the notice is dropped.
void UserControl::PropertyChanged(const QString& key) {
  if (propertyChanged_) propertyChanged_(key);
}

// --- The window --------------------------------------------------------------------------------

HWND UserControl::hWnd() const { return HWND(widget()); }

// Without a widget, the window counts as disabled.
bool UserControl::windowEnabled() const { return widget() && widget()->isEnabled(); }

void UserControl::setWindowEnabled(bool enabled) {
  if (widget()) widget()->setEnabled(enabled);
}

// The right and bottom edges lie one past the last pixel: a 10×5 window at (2,3) gives {2,3,12,8}.
RECT UserControl::windowRectInParent() const {
  if (!widget()) return {};
  const QRect g = widget()->geometry();
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// The width is kept. Like the other window calls here, this does nothing without a widget.
void UserControl::setHeightPixels(int height) {
  if (widget()) widget()->resize(widget()->width(), height);
}

void UserControl::setSizePixels(int width, int height) {
  if (widget()) widget()->resize(width, height);
}

// A null region removes the mask, so the whole window shows again. redraw asks for a later
// repaint, not an immediate one.
void UserControl::SetWindowRgn(const HRGN& region, bool redraw) {
  QWidget* w = widget();
  if (!w) return;
  if (region)
    w->setMask(region->area());
  else
    w->clearMask();
  if (redraw) w->update();
}

// Only a visible window grabs the mouse.
void UserControl::SetCapture() {
  if (widget() && widget()->isVisible()) widget()->grabMouse();
}

// The grab is released only when this window holds it, so a grab by another widget is left alone.
void UserControl::ReleaseCapture() {
  if (widget() && QWidget::mouseGrabber() == widget()) widget()->releaseMouse();
}

bool UserControl::hasCapture() const { return widget() && QWidget::mouseGrabber() == widget(); }

bool UserControl::canGetFocus() const { return widget() && focusPolicyInView(widget()) != Qt::NoFocus; }

// Being able to take focus maps to strong focus (tab and click); otherwise there is no focus.
void UserControl::setCanGetFocus(bool can) { setFocusPolicyInView(widget(), can ? Qt::StrongFocus : Qt::NoFocus); }

void UserControl::SetFocus() {
  // A control parked out of view takes no focus.
  if (widget() && !liesOutsideWindow(widget())) widget()->setFocus(Qt::OtherFocusReason);
}

void UserControl::moveFocus(bool next) {
  if (Host* window = host()) window->moveFocusInWindow(next);
}

// Keys are stored lower-cased, so "A" and "a" give the same keys and AccessKeys returns the
// lower-case form.
void UserControl::setAccessKeys(const QString& keys) { accessKeys_ = keys.toLower(); }
QString UserControl::AccessKeys() const { return accessKeys_; }

// The shape is remembered so that setMouseIcon and setHandIcon can apply it again after they
// change the custom image.
void UserControl::setMousePointer(int shape) {
  pointerShape_ = shape;
  if (Host* window = host()) window->applyPointer(shape);
}

// A picture without pixels falls back to the arrow as the custom cursor. An icon supplies its hot
// spot, while a bitmap gets Qt's default hot spot.
void UserControl::setMouseIcon(const HPICTURE& picture) {
  Host* window = host();
  if (!window) return;
  const QImage image = pictureImage(picture);
  if (image.isNull()) {
    window->customCursor = QCursor(Qt::ArrowCursor);
  } else {
    const HICON& icon = picture->iconHandle();
    window->customCursor = icon ? QCursor(QPixmap::fromImage(image), icon->info().xHotspot, icon->info().yHotspot)
                              : QCursor(QPixmap::fromImage(image));
  }
  // Applying the current shape again makes the new image show at once if the custom shape is the
  // one selected.
  window->applyPointer(pointerShape_);
}

// Like setMouseIcon, this replaces the custom image and applies the stored shape again.
void UserControl::setHandIcon() {
  if (Host* window = host()) {
    window->customCursor = QCursor(Qt::PointingHandCursor);
    window->applyPointer(pointerShape_);
  }
}

// --- The surface -------------------------------------------------------------------------------

void UserControl::selectSurfaceObjects() {
  // This runs from the constructor. Afterward, setFont and the colour setters keep the context in
  // step.
  SelectObject(dc_, CreateFont(font_));
  SetTextColor(dc_, plainColorOrBlack(foreColor_));
  SetBkColor(dc_, plainColorOrBlack(backColor_));
}

// The scale size is recorded even when the surface is kept, so scaleWidth_ and scaleHeight_ follow
// the window while it is collapsed. Negative sizes clamp to 0.
bool UserControl::resizeSurface(int width, int height) {
  scaleWidth_ = std::max(width, 0);
  scaleHeight_ = std::max(height, 0);
  if (width <= 0 || height <= 0) return false;  // keeps the old pixels until the window has a size again
  const Bitmap& old = dc_->target();
  const Host* window = host();
  // Without a window, the old scale is kept.
  const int scale = window ? window->surfaceScale() : old.scale();
  // With size and scale unchanged, there is nothing to do; false means the pixels are still the
  // old ones.
  if (old.logicalWidth() == width && old.logicalHeight() == height && old.scale() == scale) return false;
  HBITMAP fresh = Bitmap::create(width, height, scale);
  // If creation fails, the old surface stays selected.
  if (!fresh) return false;
  HBITMAP previous = SelectObject(dc_, fresh);
  // The whole surface is filled with the back colour, then the old pixels are copied over the
  // shared top-left part. For example, growing 100×50 to 120×60 copies 100×50, leaving a 20-wide
  // strip on the right and a 10-high strip at the bottom in the back colour.
  FillRect(dc_, {0, 0, width, height}, CreateSolidBrush(plainColorOrBlack(backColor_)));
  if (previous) {
    // A scratch context holds the previous bitmap so that it can serve as the copy source.
    MemoryDC source;
    SelectObject(source, previous);
    BitBlt(dc_, 0, 0, std::min(width, previous->logicalWidth()), std::min(height, previous->logicalHeight()), source,
           0, 0, SRCCOPY);
  }
  // True means a new surface is selected.
  return true;
}

// The context's colour is updated at once, so later drawing uses it. Pixels already drawn are not
// repainted.
void UserControl::setBackColor(OLE_COLOR color) {
  backColor_ = color;
  SetBkColor(dc_, plainColorOrBlack(color));
}

void UserControl::setForeColor(OLE_COLOR color) {
  foreColor_ = color;
  SetTextColor(dc_, plainColorOrBlack(color));
}

void UserControl::setFont(const FontSpec& font) {
  font_ = font;
  SelectObject(dc_, CreateFont(font_));
}

// The surface is cleared to the back colour, the current drawing position goes back to the top
// left, and a repaint is scheduled.
void UserControl::Cls() {
  const Bitmap& surface = dc_->target();
  FillRect(dc_, {0, 0, surface.logicalWidth(), surface.logicalHeight()},
           CreateSolidBrush(plainColorOrBlack(backColor_)));
  MoveToEx(dc_, 0, 0);
  invalidate();
}

// refreshSurface shows the pixels now, while invalidate schedules that. Both do nothing without a
// window.
void UserControl::refreshSurface() {
  if (Host* window = host()) window->showSurfaceNow();
}

void UserControl::invalidate() {
  if (Host* window = host()) window->showSurfaceLater();
}

// --- The parent --------------------------------------------------------------------------------

HBITMAP UserControl::grabParent() const {
  // The result is null without a parent, or when the new bitmap's size does not match the scaled
  // grab.
  QWidget* parent = widget() ? widget()->parentWidget() : nullptr;
  if (!parent) return nullptr;
  // The copy has the surface's scale; the window system's grab has the screen's.
  const int scale = dc_->target().scale();
  // The grab is converted to RGB32 so that each pixel is one 32-bit word in the loop below.
  QImage image = parent->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QSize device = parent->size() * scale;
  // The grab is rescaled when the screen's ratio differs from the surface's. For example, a
  // 200×100 parent grabbed at ratio 1.5 is 300×150, scaled to 400×200 for a surface scale of 2.
  if (image.size() != device) image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  HBITMAP bitmap = Bitmap::create(parent->width(), parent->height(), scale);
  if (!bitmap || bitmap->width() != image.width() || bitmap->height() != image.height()) return nullptr;
  for (int y = 0; y < image.height(); ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::uint32_t* out = bitmap->row(y);
    // The top byte is cleared, so every copied pixel has alpha 0.
    for (int x = 0; x < image.width(); ++x) out[x] = in[x] & 0x00FFFFFFu;
  }
  return bitmap;
}

bool UserControl::parentColors(COLORREF& back, COLORREF& text) const {
  QWidget* parent = widget() ? widget()->parentWidget() : nullptr;
  if (!parent) return false;
  // The colours come from the parent palette's background and foreground roles. Without a parent,
  // the result is false and back and text stay untouched.
  back = colorRef(parent->palette().color(parent->backgroundRole()));
  text = colorRef(parent->palette().color(parent->foregroundRole()));
  return true;
}

HWND UserControl::ParentForm() const {
  QWidget* w = widget();
  // A widget that is itself a top-level window has no parent form, which gives 0.
  if (!w || w->isWindow()) return 0;
  return HWND(w->window());
}

int UserControl::ParentFormWidthTwips() const {
  const HWND form = ParentForm();
  // The form's width in logical pixels is converted to twips; without a form, the result is 0.
  return form ? pixelsToTwips(reinterpret_cast<QWidget*>(form)->width()) : 0;
}

// --- Controls placed on this control -----------------------------------------------------------

std::vector<Control*> UserControl::ContainedControls() const {
  std::vector<Control*> out;
  if (!widget()) return out;
  // Only direct child widgets that map back to a Control are listed. Grandchildren and plain
  // widgets are skipped.
  for (QObject* child : widget()->children())
    if (auto* w = qobject_cast<QWidget*>(child))
      if (Control* control = Control::fromWidget(w)) out.push_back(control);
  return out;
}

void UserControl::freezePainting(bool frozen) {
  QWidget* w = widget();
  if (!w) return;
  // While frozen, Qt skips repainting; unfreezing schedules a repaint of the surface.
  w->setUpdatesEnabled(!frozen);
  if (!frozen) invalidate();
}

// --- Timers and services -----------------------------------------------------------------------

void UserControl::SetTimer(int id, int milliseconds) {
  // Timers live on the window, so without one the call is dropped.
  if (Host* window = host()) window->setTimer(id, milliseconds);
}

void UserControl::KillTimer(int id) {
  if (Host* window = host()) window->stopTimer(id);
}

POINT UserControl::GetCursorPos() {
  // The pointer's position is in Qt's global screen coordinates.
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

// This gives a null handle when no widget of the application is under the point.
HWND UserControl::WindowFromPoint(POINT screen) { return HWND(QApplication::widgetAt(screen.x, screen.y)); }

void UserControl::processPendingEvents() {
  // Posted events are delivered first, then pending ones are processed. Nothing waits for new
  // events.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace platform
