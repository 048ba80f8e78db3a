// SPDX-License-Identifier: MIT
#pragma once
// The base of the drawn controls: a child window with a retained drawing surface (a back buffer
// shown on paint), the container's ambient values, notifications for input, focus, paint, show,
// hide, resize, access keys and teardown, window timers, a window region, mouse capture, pointer
// shapes, property-change notices and stored settings.
//
// A control derives from this class, overrides the notifications it needs and draws into hDC().
// Mouse coordinates are client pixels; buttons are 1 left, 2 right, 4 middle; shift states are
// 1 Shift, 2 Ctrl, 4 Alt; key codes are the virtual-key codes (32 space, 37 to 40 arrows).
#include "platform/controls/Control.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/SystemColors.h"
#include "platform/usercontrol/PropertyBag.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

// A window's identity; 0 for none.
using HWND = std::uintptr_t;

// What the container tells its controls about itself.
struct AmbientProperties {
  bool UserMode = true;  // run mode; false while a designer edits the form
  FontSpec Font;
  OLE_COLOR BackColor = systemColorRef(COLOR_BTNFACE);
  OLE_COLOR ForeColor = systemColorRef(COLOR_BTNTEXT);
  bool DisplayAsDefault = false;  // the container shows this control as its default button
  QString DisplayName;            // the instance's name in the container
};

// Mouse pointer shapes by number.
enum MousePointerShape {
  vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizeAll = 5, vbSizeNESW = 6, vbSizeNS = 7,
  vbSizeNWSE = 8, vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13,
  vbArrowQuestion = 14, vbSizePointer = 15, vbCustom = 99
};

class UserControl : public Control {
 public:
  ~UserControl() override;

  // --- What the container calls ---------------------------------------------------------------
  // A new instance placed on a form, a stored instance loaded, and saving.
  void initNew() { InitProperties(); }
  void loadSettings(const PropertyBag& bag) { ReadProperties(bag); }
  void saveSettings(PropertyBag& bag) { WriteProperties(bag); }
  // The container's ambient values; changing one raises AmbientChanged with its name.
  const AmbientProperties& Ambient() const { return ambient_; }
  void setAmbient(const AmbientProperties& ambient);
  void setDisplayAsDefault(bool shown);
  // Enter (default) and Escape (cancel) in the window arrive as access keys kKeyReturn and
  // kKeyEscape (13 and 27, their character codes).
  void setDefaultButton(bool isDefault);
  void setCancelButton(bool isCancel);
  bool isDefaultButton() const { return default_; }
  bool isCancelButton() const { return cancel_; }
  // Called with the key whenever the control reports that a stored setting changed.
  void setPropertyChangedHandler(std::function<void(const QString& key)> handler);
  // Runs Terminate once; the container calls it before it lets the control go.
  void teardown();

  // --- The window -----------------------------------------------------------------------------
  HWND hWnd() const;
  bool windowEnabled() const;
  void setWindowEnabled(bool enabled);
  // Position and size in the parent's client area, in pixels.
  RECT windowRectInParent() const;
  void setHeightPixels(int height);
  void setSizePixels(int width, int height);
  // The region takes the window's shape: clicks outside it go to what lies below.
  void SetWindowRgn(const HRGN& region, bool redraw);
  // Mouse capture: every mouse message goes to this window until the release.
  void SetCapture();
  void ReleaseCapture();
  bool hasCapture() const;
  // Keyboard focus.
  bool canGetFocus() const;
  void setCanGetFocus(bool can);
  void SetFocus();
  // Moves the focus to the next (or previous) control in the window's tab order.
  void moveFocus(bool next);
  // Characters routed to this control as access keys: Alt+x, and x alone while the focus is on a
  // control that takes no characters (see takesBareAccessKeys).
  void setAccessKeys(const QString& keys);
  QString AccessKeys() const;
  // Pointer shape, image (for vbCustom) and the system's hand pointer.
  void setMousePointer(int shape);
  int MousePointer() const { return pointerShape_; }
  void setMouseIcon(const HPICTURE& picture);
  void setHandIcon();

  // --- The drawing surface --------------------------------------------------------------------
  // The back buffer's drawing context; it holds the surface's font and colours. Drawing takes
  // logical pixels; on a high-density screen the surface holds more device pixels for each, so
  // that shapes and text come out as fine as the screen shows them.
  HDC hDC() const { return dc_; }
  int ScaleWidth() const { return scaleWidth_; }
  int ScaleHeight() const { return scaleHeight_; }
  OLE_COLOR BackColor() const { return backColor_; }
  void setBackColor(OLE_COLOR color);
  OLE_COLOR ForeColor() const { return foreColor_; }
  void setForeColor(OLE_COLOR color);
  OLE_COLOR MaskColor() const { return maskColor_; }
  void setMaskColor(OLE_COLOR color) { maskColor_ = color; }
  const FontSpec& Font() const { return font_; }
  void setFont(const FontSpec& font);
  // Clears the surface to the background colour.
  void Cls();
  // Shows what the surface holds now, without waiting for the event loop.
  void refreshSurface();
  // Asks for the surface to be shown at the next paint.
  void invalidate();

  // --- The parent -----------------------------------------------------------------------------
  // A copy of the parent's client area as it is drawn now (without windows above it), and the
  // parent's background and text colours. Null or false when there is no parent.
  HBITMAP grabParent() const;
  bool parentColors(COLORREF& back, COLORREF& text) const;
  // The top-level window (form) that holds the control, and its width in twips; 0 when the
  // control's window is itself top-level.
  HWND ParentForm() const;
  int ParentFormWidthTwips() const;

  // --- Controls placed on this control --------------------------------------------------------
  // The controls whose windows are children of this control's window, bottom of the stack first.
  std::vector<Control*> ContainedControls() const;
  // While frozen the window shows no repaints; unfreezing shows the surface again.
  void freezePainting(bool frozen);

  // --- Timers ---------------------------------------------------------------------------------
  // A window timer: Timer(id) every `milliseconds` until KillTimer. Setting it again restarts it.
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);

  // --- Services -------------------------------------------------------------------------------
  static POINT GetCursorPos();
  // The control window (or any window) under a screen point; 0 for none. A window covered by
  // another, or the parent of a window under the point, is not the one under it.
  static HWND WindowFromPoint(POINT screen);
  // Lets the window system handle pending events (paints, resizes) now.
  static void processPendingEvents();

 protected:
  // `parent` takes the control's window; without it the control has a window of its own.
  explicit UserControl(QWidget* parent);

  // Tells the container that a stored setting changed.
  void PropertyChanged(const QString& key);

  // --- Notifications --------------------------------------------------------------------------
  virtual void InitProperties() {}
  virtual void ReadProperties(const PropertyBag&) {}
  virtual void WriteProperties(PropertyBag&) {}
  virtual void Click() {}
  virtual void DblClick() {}
  virtual void GotFocus() {}
  virtual void LostFocus() {}
  virtual void KeyDown(int& /*keyCode*/, int& /*shift*/) {}
  virtual void KeyUp(int& /*keyCode*/, int& /*shift*/) {}
  virtual void KeyPress(int& /*keyAscii*/) {}
  virtual void MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void MouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void MouseWheel(int /*delta*/) {}
  virtual void MouseLeave() {}
  // The window system needs the window drawn again (exposed, not asked for by the control).
  virtual void Paint() {}
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Resize() {}
  virtual void AccessKeyPress(int /*keyAscii*/) {}
  virtual void AmbientChanged(const QString& /*name*/) {}
  virtual void Timer(int /*id*/) {}
  virtual void Terminate() {}
  // True for controls that, like buttons, take no typed characters, so that their window's
  // access keys work without Alt while they hold the focus.
  virtual bool takesBareAccessKeys() const { return false; }

 public:
  // The window underneath; known only inside the host layer.
  class Host;

 private:
  friend class Host;

  // The control's window; null once it is gone.
  Host* host() const;
  // Makes the surface width × height logical pixels at the screen's scale, keeping what it
  // shows; false when it was already so (or has no size).
  bool resizeSurface(int width, int height);
  void selectSurfaceObjects();

  HDC dc_;
  int scaleWidth_ = 0;
  int scaleHeight_ = 0;
  OLE_COLOR backColor_ = systemColorRef(COLOR_BTNFACE);
  OLE_COLOR foreColor_ = systemColorRef(COLOR_BTNTEXT);
  OLE_COLOR maskColor_ = RGB(0xC0, 0xC0, 0xC0);
  FontSpec font_;
  AmbientProperties ambient_;
  QString accessKeys_;
  int pointerShape_ = vbDefault;
  bool default_ = false;
  bool cancel_ = false;
  bool terminated_ = false;
  std::function<void(const QString&)> propertyChanged_;
};

}  // namespace platform
