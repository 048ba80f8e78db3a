#include "ctlAButton.h"

#include <cmath>

using namespace platform;

namespace {

constexpr int kNewWidthPixels = 112;  // 1680 × 465 twips
constexpr int kNewHeightPixels = 31;

}  // namespace

ctlAButton::ctlAButton(QWidget* parent) : UserControl(parent) {
  RefreshEnabled_ = true;
  setCanGetFocus(true);
  setSizePixels(kNewWidthPixels, kNewHeightPixels);
}

ctlAButton::~ctlAButton() { teardown(); }

void ctlAButton::Terminate() {
  RefreshEnabled_ = false;
  KillTimer(kOverTimer);
  if (BackgroundSurface_) {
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
  ComputeColorSet();
  BackColor_ = BackOver_ = colors_.FaceColor;
  ForeColor_ = ForeOver_ = colors_.TextColor;
  MaskColor_ = kDefaultMaskColor;
  LayoutCaption();
}

void ctlAButton::Show() {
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
  if (style() == button::Style::Transparent) CaptureBackground();
  ComputeColorSet();
  LayoutCaption();
  RefreshEnabled_ = true;
  repaintLast();
}

// --- Properties --------------------------------------------------------------------------------

void ctlAButton::setButtonType(int value) {
  ButtonType_ = value;
  if (style() == button::Style::Lightened && designMode())
    UserControl::setFont([&] { FontSpec f = Font(); f.bold = true; return f; }());
  else if (style() == button::Style::Transparent && RefreshEnabled_)
    CaptureBackground();
  HandleResize();
  notify(kButtonType);
}

void ctlAButton::setCaption(const QString& value) {
  Caption_ = value;
  UpdateAccessKey();
  LayoutCaption();
  repaintUp();
  notify(kCaption);
}

void ctlAButton::setEnabled(bool value) {
  Enabled_ = value;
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

void ctlAButton::setFontBold(bool value) {
  FontSpec f = Font();
  f.bold = value;
  f.weight = 0;
  UserControl::setFont(f);
  fontChanged();
}

void ctlAButton::setFontItalic(bool value) {
  FontSpec f = Font();
  f.italic = value;
  UserControl::setFont(f);
  fontChanged();
}

void ctlAButton::setFontUnderline(bool value) {
  FontSpec f = Font();
  f.underline = value;
  UserControl::setFont(f);
  fontChanged();
}

void ctlAButton::setFontName(const QString& value) {
  FontSpec f = Font();
  f.name = value;
  UserControl::setFont(f);
  fontChanged();
}

short ctlAButton::FontSize() const { return short(std::nearbyint(Font().size)); }

void ctlAButton::setFontSize(short value) {
  FontSpec f = Font();
  f.size = value;
  UserControl::setFont(f);
  fontChanged();
}

void ctlAButton::setColorScheme(int value) {
  ColorScheme_ = value;
  ComputeColorSet();
  repaintUp();
  notify(kColorScheme);
}

void ctlAButton::setShowFocusRect(bool value) {
  ShowFocusRect_ = value;
  repaintLast();
  notify(kShowFocusRect);
}

void ctlAButton::setBackColor(OLE_COLOR value) {
  BackColor_ = value;
  if (designMode()) BackOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify(kBackColor);
}

void ctlAButton::setBackOver(OLE_COLOR value) {
  BackOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify(kBackOver);
}

void ctlAButton::setForeColor(OLE_COLOR value) {
  ForeColor_ = value;
  if (designMode()) ForeOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify(kForeColor);
}

void ctlAButton::setForeOver(OLE_COLOR value) {
  ForeOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify(kForeOver);
}

void ctlAButton::setMaskColor(OLE_COLOR value) {
  MaskColor_ = value;
  ComputeColorSet();
  repaintLast();
  notify(kMaskColor);
}

void ctlAButton::setSoftBevel(bool value) {
  SoftBevel_ = value;
  ComputeColorSet();
  repaintLast();
  notify(kSoftBevel);
}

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
  if (PointerOver_) repaintLast();
  notify(kPictureOver);
}

void ctlAButton::setUseMaskColor(bool value) {
  UseMaskColor_ = value;
  if (PictureNormal_) repaintLast();
  notify(kUseMaskColor);
}

void ctlAButton::setUseGreyscale(bool value) {
  UseGreyscale_ = value;
  if (PictureNormal_) repaintLast();
  notify(kUseGreyscale);
}

void ctlAButton::setPicturePosition(int value) {
  PicturePosition_ = value;
  notify(kPicturePosition);
  LayoutCaption();
  repaintLast();
}

void ctlAButton::setSpecialEffect(int value) {
  SpecialEffect_ = value;
  repaintLast();
  notify(kSpecialEffect);
}

void ctlAButton::setHandPointer(bool value) {
  HandPointer_ = value;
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
  CheckBoxBehaviour_ = value;
  repaintLast();
  notify(kCheckBoxBehaviour);
}

void ctlAButton::setValue(bool value) {
  value_ = value;
  if (CheckBoxBehaviour_) repaintUp();
  notify(kValue);
}

void ctlAButton::setGradColor1(OLE_COLOR value) {
  GradColor1_ = value;
  repaintLast();
  notify(kGradColor1);
}

void ctlAButton::setGradColor2(OLE_COLOR value) {
  GradColor2_ = value;
  repaintLast();
  notify(kGradColor2);
}

void ctlAButton::setGradientDir(int value) {
  GradientDir_ = value;
  repaintLast();
  notify(kGradientDir);
}
