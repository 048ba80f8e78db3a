#include "ctlAButton.h"

#include "platform/drawing/SystemColors.h"

#include <cmath>

using namespace platform;

namespace {

constexpr OLE_COLOR kDefaultMask = 12632256;  // red, green and blue 192
constexpr int kNewWidthPixels = 112;           // 1680 × 465 twips
constexpr int kNewHeightPixels = 31;

COLORREF buttonFace() { return GetSysColor(COLOR_BTNFACE); }
COLORREF buttonText() { return GetSysColor(COLOR_BTNTEXT); }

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
  ButtonType_ = 2;
  ColorScheme_ = 1;
  ComputeColorSet();
  BackColor_ = BackOver_ = colors_.FaceColor;
  ForeColor_ = ForeOver_ = colors_.TextColor;
  MaskColor_ = kDefaultMask;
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
  notify("BTYPE");
}

void ctlAButton::setCaption(const QString& value) {
  Caption_ = value;
  UpdateAccessKey();
  LayoutCaption();
  repaintUp();
  notify("TX");
}

void ctlAButton::setEnabled(bool value) {
  Enabled_ = value;
  repaintUp();
  setWindowEnabled(value);
  notify("ENAB");
}

void ctlAButton::fontChanged() {
  LayoutCaption();
  repaintUp();
}

void ctlAButton::setFont(const FontSpec& value) {
  UserControl::setFont(value);
  fontChanged();
  notify("FONT");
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
  notify("COLTYPE");
}

void ctlAButton::setShowFocusRect(bool value) {
  ShowFocusRect_ = value;
  repaintLast();
  notify("FOCUSR");
}

void ctlAButton::setBackColor(OLE_COLOR value) {
  BackColor_ = value;
  if (designMode()) BackOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify("BCOL");
}

void ctlAButton::setBackOver(OLE_COLOR value) {
  BackOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify("BCOLO");
}

void ctlAButton::setForeColor(OLE_COLOR value) {
  ForeColor_ = value;
  if (designMode()) ForeOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify("FCOL");
}

void ctlAButton::setForeOver(OLE_COLOR value) {
  ForeOver_ = value;
  ComputeColorSet();
  repaintLast();
  notify("FCOLO");
}

void ctlAButton::setMaskColor(OLE_COLOR value) {
  MaskColor_ = value;
  ComputeColorSet();
  repaintLast();
  notify("MCOL");
}

void ctlAButton::setSoftBevel(bool value) {
  SoftBevel_ = value;
  ComputeColorSet();
  repaintLast();
  notify("SOFT");
}

void ctlAButton::setMousePointer(int value) {
  UserControl::setMousePointer(value);
  notify("MPTR");
}

void ctlAButton::setMouseIcon(const HPICTURE& value) {
  MouseIcon_ = value;
  UserControl::setMouseIcon(value);
  notify("MICON");
}

void ctlAButton::setPictureNormal(const HPICTURE& value) {
  PictureNormal_ = value;
  UpdatePictureSize();
  LayoutCaption();
  repaintLast();
  notify("PICN");
}

void ctlAButton::setPictureOver(const HPICTURE& value) {
  PictureOver_ = value;
  if (PointerOver_) repaintLast();
  notify("PICH");
}

void ctlAButton::setUseMaskColor(bool value) {
  UseMaskColor_ = value;
  if (PictureNormal_) repaintLast();
  notify("UMCOL");
}

void ctlAButton::setUseGreyscale(bool value) {
  UseGreyscale_ = value;
  if (PictureNormal_) repaintLast();
  notify("NGREY");
}

void ctlAButton::setPicturePosition(int value) {
  PicturePosition_ = value;
  notify("PICPOS");
  LayoutCaption();
  repaintLast();
}

void ctlAButton::setSpecialEffect(int value) {
  SpecialEffect_ = value;
  repaintLast();
  notify("FX");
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
  notify("HAND");
}

void ctlAButton::setCheckBoxBehaviour(bool value) {
  CheckBoxBehaviour_ = value;
  repaintLast();
  notify("CHECK");
}

void ctlAButton::setValue(bool value) {
  value_ = value;
  if (CheckBoxBehaviour_) repaintUp();
  notify("VALUE");
}

void ctlAButton::setGradColor1(OLE_COLOR value) {
  GradColor1_ = value;
  repaintLast();
  notify("GCOLOR1");
}

void ctlAButton::setGradColor2(OLE_COLOR value) {
  GradColor2_ = value;
  repaintLast();
  notify("GCOLOR2");
}

void ctlAButton::setGradientDir(int value) {
  GradientDir_ = value;
  repaintLast();
  notify("GRADDIR");
}

// --- Persistence -------------------------------------------------------------------------------

void ctlAButton::WriteProperties(PropertyBag& bag) {
  auto put = [&bag](const char* key, StoredValue value) { bag.set(QString::fromLatin1(key), std::move(value)); };
  put("BTYPE", std::int32_t(ButtonType_));
  put("TX", Caption_);
  put("ENAB", Enabled_);
  put("FONT", Font());
  put("COLTYPE", std::int32_t(ColorScheme_));
  put("FOCUSR", ShowFocusRect_);
  put("BCOL", std::int32_t(BackColor_));
  put("BCOLO", std::int32_t(BackOver_));
  put("FCOL", std::int32_t(ForeColor_));
  put("FCOLO", std::int32_t(ForeOver_));
  put("MCOL", std::int32_t(MaskColor_));
  put("MPTR", std::int32_t(std::int16_t(MousePointer())));
  if (MouseIcon_) put("MICON", MouseIcon_);
  if (PictureNormal_) put("PICN", PictureNormal_);
  if (PictureOver_) put("PICH", PictureOver_);
  put("UMCOL", UseMaskColor_);
  put("SOFT", SoftBevel_);
  put("PICPOS", std::int32_t(PicturePosition_));
  put("NGREY", UseGreyscale_);
  put("FX", std::int32_t(SpecialEffect_));
  put("HAND", HandPointer_);
  put("CHECK", CheckBoxBehaviour_);
  put("VALUE", value_);
  put("PATHICON", PathIcon_);
  put("PICPNG", Imagen());
  put("GCOLOR1", std::int32_t(GradColor1_));
  put("GCOLOR2", std::int32_t(GradColor2_));
  put("GRADDIR", std::int32_t(GradientDir_));
}

void ctlAButton::ReadProperties(const PropertyBag& bag) {
  auto key = [](const char* k) { return QString::fromLatin1(k); };
  auto readInt = [&](const char* k, int& field, std::int32_t fallback) {
    std::int32_t v = field;
    if (bag.read(key(k), v, fallback)) field = v;
  };
  auto readColor = [&](const char* k, OLE_COLOR& field, OLE_COLOR fallback) {
    std::int32_t v = std::int32_t(field);
    if (bag.read(key(k), v, std::int32_t(fallback))) field = OLE_COLOR(v);
  };
  auto readBool = [&](const char* k, bool& field, bool fallback) { bag.read(key(k), field, fallback); };

  readInt("BTYPE", ButtonType_, 2);
  bag.read(key("TX"), Caption_, QString());
  readBool("ENAB", Enabled_, true);
  FontSpec font = Font();
  if (bag.read(key("FONT"), font, Font())) UserControl::setFont(font);
  readInt("COLTYPE", ColorScheme_, 1);
  readBool("FOCUSR", ShowFocusRect_, true);
  readColor("BCOL", BackColor_, buttonFace());
  readColor("BCOLO", BackOver_, BackColor_);
  readColor("FCOL", ForeColor_, buttonText());
  readColor("FCOLO", ForeOver_, ForeColor_);
  readColor("MCOL", MaskColor_, kDefaultMask);
  int pointer = MousePointer();
  readInt("MPTR", pointer, 0);
  UserControl::setMousePointer(pointer);
  if (bag.read(key("MICON"), MouseIcon_, HPICTURE())) UserControl::setMouseIcon(MouseIcon_);
  bag.read(key("PICN"), PictureNormal_, HPICTURE());
  bag.read(key("PICH"), PictureOver_, HPICTURE());
  readBool("UMCOL", UseMaskColor_, true);
  readBool("SOFT", SoftBevel_, false);
  readInt("PICPOS", PicturePosition_, 0);
  readBool("NGREY", UseGreyscale_, false);
  readInt("FX", SpecialEffect_, 0);
  bool hand = HandPointer_;
  if (bag.read(key("HAND"), hand, false)) {
    const bool wasRefreshing = RefreshEnabled_;
    setHandPointer(hand);
    RefreshEnabled_ = wasRefreshing;
  }
  readBool("CHECK", CheckBoxBehaviour_, false);
  readBool("VALUE", value_, false);
  bag.read(key("PATHICON"), PathIcon_, QString());
  readColor("GCOLOR1", GradColor1_, buttonFace());
  readColor("GCOLOR2", GradColor2_, buttonFace());
  readInt("GRADDIR", GradientDir_, 0);
  QByteArray picture;
  if (bag.read(key("PICPNG"), picture, QByteArray()) && !picture.isEmpty()) image_.LoadPicture_Stream(picture);

  setWindowEnabled(Enabled_);
  UpdatePictureSize();
  LayoutCaption();
  UpdateAccessKey();
}
