// SPDX-License-Identifier: MIT
#include "ctlAButton.h"

#include "platform/Rounding.h"

using namespace platform;

namespace {

// At 15 twips a pixel.
constexpr int kNewWidthPixels = 112;  // 1680 × 465 twips
constexpr int kNewHeightPixels = 31;

}  // namespace

// Refreshing is on from construction, so property changes repaint before Show.
ctlAButton::ctlAButton(QWidget* parent) : UserControl(parent) {
  RefreshEnabled_ = true;
  setCanGetFocus(true);
  setSizePixels(kNewWidthPixels, kNewHeightPixels);
}

ctlAButton::~ctlAButton() { teardown(); }

void ctlAButton::Terminate() {
  // Turned off first so that nothing repaints while teardown runs.
  RefreshEnabled_ = false;
  KillTimer(kOverTimer);
  if (BackgroundSurface_) {
    // The displaced object goes back into the surface before its DC is deleted.
    SelectObject(BackgroundSurface_, BackgroundDisplaced_);
    BackgroundDisplaced_.reset();
    DeleteDC(BackgroundSurface_);
    BackgroundSurface_ = nullptr;
  }
}

// --- Life cycle --------------------------------------------------------------------------------

void ctlAButton::InitProperties() {
  Enabled_ = true;
  ShowFocusRect_ = true;
  UseMaskColor_ = true;
  Caption_ = Ambient().DisplayName;
  UserControl::setFont(Ambient().Font);
  ButtonType_ = int(button::Style::Classic);
  ColorScheme_ = int(button::ColorScheme::System);
  // Must come before the colour copies below, so that the back and fore colours start as the
  // scheme's face and text colours.
  ComputeColorSet();
  BackColor_ = BackOver_ = colors_.FaceColor;
  ForeColor_ = ForeOver_ = colors_.TextColor;
  MaskColor_ = kDefaultMaskColor;
  LayoutCaption();
}

void ctlAButton::Show() {
  // The transparent style needs its surface made and the parent's background captured before the
  // first paint.
  if (style() == button::Style::Transparent) {
    CreateBackgroundSurface();
    CaptureBackground();
  }
  RefreshEnabled_ = true;
  ComputeColorSet();
  PaintButton(StateUp, true);
}

void ctlAButton::Hide() { RefreshEnabled_ = false; }

void ctlAButton::AmbientChanged(const QString&) {
  ComputeColorSet();
  repaintLast();
}

void ctlAButton::Refresh() {
  // The parent's background may have changed, so the transparent style captures it again before
  // the repaint.
  if (style() == button::Style::Transparent) CaptureBackground();
  ComputeColorSet();
  LayoutCaption();
  RefreshEnabled_ = true;
  repaintLast();
}

// --- Properties --------------------------------------------------------------------------------

template <typename T>
void ctlAButton::store(T& field, const T& value, const char* key, Redraw redraw) {
  // The field is set first, then redrawn according to the mode, and only then is the key notified.
  field = value;
  switch (redraw) {
    case Redraw::Recoloured:
      ComputeColorSet();
      repaintLast();
      break;
    case Redraw::Last: repaintLast(); break;
    case Redraw::IfPictured:
      // Mask and greyscale affect only the picture, so nothing is repainted without one.
      if (PictureNormal_) repaintLast();
      break;
  }
  notify(key);
}

template <typename Edit>
void ctlAButton::editFont(Edit edit) {
  // Copies the current font, applies the edit and sets the result; fontChanged then lays out the
  // caption again and repaints in the up state.
  FontSpec f = Font();
  edit(f);
  UserControl::setFont(f);
  fontChanged();
}

void ctlAButton::setButtonType(int value) {
  ButtonType_ = value;
  // In design mode the Lightened style switches the font to bold. The transparent style captures
  // the background only while refreshing is on.
  if (style() == button::Style::Lightened && designMode())
    UserControl::setFont([&] { FontSpec f = Font(); f.bold = true; return f; }());
  else if (style() == button::Style::Transparent && RefreshEnabled_)
    CaptureBackground();
  HandleResize();
  notify(kButtonType);
}

void ctlAButton::setCaption(const QString& value) {
  Caption_ = value;
  // The access key comes from the new caption before layout and repaint.
  UpdateAccessKey();
  LayoutCaption();
  repaintUp();
  notify(kCaption);
}

void ctlAButton::setEnabled(bool value) {
  Enabled_ = value;
  // Repaints before the window itself is enabled or disabled.
  repaintUp();
  setWindowEnabled(value);
  notify(kEnabled);
}

void ctlAButton::fontChanged() {
  LayoutCaption();
  repaintUp();
}

void ctlAButton::setFont(const FontSpec& value) {
  UserControl::setFont(value);
  fontChanged();
  notify(kFont);
}

// The weight is reset to 0 along with the bold flag.
void ctlAButton::setFontBold(bool value) { editFont([&](FontSpec& f) { f.bold = value; f.weight = 0; }); }

void ctlAButton::setFontItalic(bool value) { editFont([&](FontSpec& f) { f.italic = value; }); }

void ctlAButton::setFontUnderline(bool value) { editFont([&](FontSpec& f) { f.underline = value; }); }

void ctlAButton::setFontName(const QString& value) { editFont([&](FontSpec& f) { f.name = value; }); }

short ctlAButton::FontSize() const { return short(platform::roundEven(Font().size)); }

void ctlAButton::setFontSize(short value) { editFont([&](FontSpec& f) { f.size = value; }); }

void ctlAButton::setColorScheme(int value) {
  ColorScheme_ = value;
  ComputeColorSet();
  repaintUp();
  notify(kColorScheme);
}

void ctlAButton::setShowFocusRect(bool value) { store(ShowFocusRect_, value, kShowFocusRect, Redraw::Last); }

void ctlAButton::setBackColor(OLE_COLOR value) {
  // BackOver_ is set before store, so the colour set that store recomputes already includes it.
  if (designMode()) BackOver_ = value;  // while designing, the hover colour follows
  store(BackColor_, value, kBackColor, Redraw::Recoloured);
}

void ctlAButton::setBackOver(OLE_COLOR value) { store(BackOver_, value, kBackOver, Redraw::Recoloured); }

void ctlAButton::setForeColor(OLE_COLOR value) {
  if (designMode()) ForeOver_ = value;  // while designing, the hover colour follows
  store(ForeColor_, value, kForeColor, Redraw::Recoloured);
}

void ctlAButton::setForeOver(OLE_COLOR value) { store(ForeOver_, value, kForeOver, Redraw::Recoloured); }

void ctlAButton::setMaskColor(OLE_COLOR value) { store(MaskColor_, value, kMaskColor, Redraw::Recoloured); }

void ctlAButton::setSoftBevel(bool value) { store(SoftBevel_, value, kSoftBevel, Redraw::Recoloured); }

void ctlAButton::setMousePointer(int value) {
  UserControl::setMousePointer(value);
  notify(kMousePointer);
}

void ctlAButton::setMouseIcon(const HPICTURE& value) {
  MouseIcon_ = value;
  UserControl::setMouseIcon(value);
  notify(kMouseIcon);
}

void ctlAButton::setPictureNormal(const HPICTURE& value) {
  PictureNormal_ = value;
  UpdatePictureSize();
  LayoutCaption();
  repaintLast();
  notify(kPictureNormal);
}

void ctlAButton::setPictureOver(const HPICTURE& value) {
  PictureOver_ = value;
  // The hover picture shows only while the pointer is over the button, so otherwise there is
  // nothing to repaint.
  if (PointerOver_) repaintLast();
  notify(kPictureOver);
}

void ctlAButton::setUseMaskColor(bool value) { store(UseMaskColor_, value, kUseMaskColor, Redraw::IfPictured); }

void ctlAButton::setUseGreyscale(bool value) { store(UseGreyscale_, value, kUseGreyscale, Redraw::IfPictured); }

void ctlAButton::setPicturePosition(int value) {
  PicturePosition_ = value;
  notify(kPicturePosition);
  LayoutCaption();
  repaintLast();
}

void ctlAButton::setSpecialEffect(int value) { store(SpecialEffect_, value, kSpecialEffect, Redraw::Last); }

void ctlAButton::setHandPointer(bool value) {
  HandPointer_ = value;
  // On gives the hand icon as a custom pointer. Off clears the control's icon and returns to the
  // arrow.
  if (value) {
    setHandIcon();
    UserControl::setMousePointer(vbCustom);
  } else {
    UserControl::setMouseIcon(nullptr);
    UserControl::setMousePointer(vbArrow);
  }
  notify(kHandPointer);
}

void ctlAButton::setCheckBoxBehaviour(bool value) {
  store(CheckBoxBehaviour_, value, kCheckBoxBehaviour, Redraw::Last);
}

void ctlAButton::setValue(bool value) {
  value_ = value;
  // The value is drawn only with check-box behaviour, so only then does it repaint.
  if (CheckBoxBehaviour_) repaintUp();
  notify(kValue);
}

// The gradient colours are not part of the colour set, so they repaint without recomputing it.
void ctlAButton::setGradColor1(OLE_COLOR value) { store(GradColor1_, value, kGradColor1, Redraw::Last); }

void ctlAButton::setGradColor2(OLE_COLOR value) { store(GradColor2_, value, kGradColor2, Redraw::Last); }

void ctlAButton::setGradientDir(int value) { store(GradientDir_, value, kGradientDir, Redraw::Last); }
