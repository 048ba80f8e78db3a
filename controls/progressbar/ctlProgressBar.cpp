#include "ctlProgressBar.h"

#include <QHash>

#include <cstdint>

using namespace platform;

namespace {

// What a stored instance takes for a missing key where it differs from a new instance.
constexpr int kStoredTextStyle = 1;
constexpr int kStoredTextEffect = 1;
constexpr OLE_COLOR kStoredTextEffectColor = RGB(200, 200, 200);
constexpr OLE_COLOR kWhite = RGB(255, 255, 255);

const QString kNewText = QStringLiteral("Vemro ProgressBar");

}  // namespace

ctlProgressBar::ctlProgressBar(QWidget* parent) : UserControl(parent) {
  setCanGetFocus(false);
  setSizePixels(kNewWidthPixels, kNewHeightPixels);
}

ctlProgressBar::~ctlProgressBar() { teardown(); }

QString ctlProgressBar::PropertyDescription(const QString& property) {
  static const QHash<QString, QString> descriptions = {
      {QStringLiteral("Max"), QStringLiteral("Progressbar Max Value.")},
      {QStringLiteral("Min"), QStringLiteral("Progressbar Min Value.")},
      {QStringLiteral("value"), QStringLiteral("Progressbar Value.")},
      {QStringLiteral("RoundedValue"), QStringLiteral("Progressbar Rounded Corner Value.")},
      {QStringLiteral("Enabled"), QStringLiteral("Progressbar Enabled/Disabled.")},
      {QStringLiteral("Theme"), QStringLiteral("Progressbar Styles.")},
      {QStringLiteral("TextStyle"), QStringLiteral("Progressbar Text Style.")},
      {QStringLiteral("Text"), QStringLiteral("Progressbar Text.")},
      {QStringLiteral("TextForeColor"), QStringLiteral("Progressbar Text Color.")},
      {QStringLiteral("TextAlignment"), QStringLiteral("Progressbar Text Alignment.")},
      {QStringLiteral("TextFont"), QStringLiteral("Progressbar Text Font.")},
      {QStringLiteral("TextEffectColor"), QStringLiteral("Progressbar Text Effect Color.")},
      {QStringLiteral("TextEffect"), QStringLiteral("Progressbar Text Effect.")},
      {QStringLiteral("PBSCustomeColor1"), QStringLiteral("Progressbar Style Custome Color 1.")},
      {QStringLiteral("PBSCustomeColor2"), QStringLiteral("Progressbar Style Custome Color 2.")},
  };
  return descriptions.value(property);
}

// --- Life cycle --------------------------------------------------------------------------------

void ctlProgressBar::InitProperties() {
  setMax(100);
  setMin(0);
  setValue(50);
  setRoundedValue(5);
  setEnabled(true);
  setTheme(1);
  setTextForeColor(0);
  setText(kNewText);
  setTextAlignment(5);
  setTextEffect(5);
  setTextEffectColor(kWhite);
  setTextStyle(3);
  setOrientations(1);
  setTextFont(Ambient().Font);
}

namespace {

// Reads an integer (or a colour) key and hands it to `apply`; a value of another type is skipped.
template <typename Apply>
void readInteger(const PropertyBag& bag, const char* key, std::int32_t fallback, Apply apply) {
  std::int32_t value = fallback;
  if (bag.read(QString::fromLatin1(key), value, fallback)) apply(value);
}

}  // namespace

void ctlProgressBar::ReadProperties(const PropertyBag& bag) {
  readInteger(bag, "Max", 100, [this](std::int32_t v) { setMax(v); });
  readInteger(bag, "Min", 0, [this](std::int32_t v) { setMin(v); });
  readInteger(bag, "Value", 50, [this](std::int32_t v) { setValue(v); });
  readInteger(bag, "RoundedValue", 5, [this](std::int32_t v) { setRoundedValue(v); });
  bool enabled = true;
  if (bag.read(QStringLiteral("Enabled"), enabled, true)) setEnabled(enabled);
  readInteger(bag, "Theme", 1, [this](std::int32_t v) { setTheme(v); });
  readInteger(bag, "TextStyle", kStoredTextStyle, [this](std::int32_t v) { setTextStyle(v); });
  readInteger(bag, "Orientations", 1, [this](std::int32_t v) { setOrientations(v); });
  QString text;
  if (bag.read(QStringLiteral("Text"), text, Ambient().DisplayName)) setText(text);
  readInteger(bag, "TextEffectColor", std::int32_t(kStoredTextEffectColor),
              [this](std::int32_t v) { setTextEffectColor(OLE_COLOR(v)); });
  readInteger(bag, "TextEffect", kStoredTextEffect, [this](std::int32_t v) { setTextEffect(v); });
  readInteger(bag, "TextAlignment", 5, [this](std::int32_t v) { setTextAlignment(v); });
  FontSpec font;
  if (bag.read(QStringLiteral("TextFont"), font, Ambient().Font)) setTextFont(font);
  readInteger(bag, "TextForeColor", 0, [this](std::int32_t v) { setTextForeColor(OLE_COLOR(v)); });
  readInteger(bag, "PBSCustomeColor2", 0, [this](std::int32_t v) { setPBSCustomeColor2(OLE_COLOR(v)); });
  readInteger(bag, "PBSCustomeColor1", 0, [this](std::int32_t v) { setPBSCustomeColor1(OLE_COLOR(v)); });
}

void ctlProgressBar::WriteProperties(PropertyBag& bag) {
  auto colour = [](OLE_COLOR c) { return std::int32_t(c); };
  bag.write<std::int32_t>(QStringLiteral("Orientations"), Orientations_, 1);
  bag.write<std::int32_t>(QStringLiteral("Max"), Max_, 100);
  bag.write<std::int32_t>(QStringLiteral("Min"), Min_, 0);
  bag.write<std::int32_t>(QStringLiteral("Value"), value_, 50);
  bag.write<std::int32_t>(QStringLiteral("RoundedValue"), RoundedValue_, 5);
  bag.write<bool>(QStringLiteral("Enabled"), Enabled_, true);
  bag.write<std::int32_t>(QStringLiteral("Theme"), Theme_, 1);
  bag.write<std::int32_t>(QStringLiteral("TextStyle"), TextStyle_, kStoredTextStyle);
  bag.write<FontSpec>(QStringLiteral("TextFont"), TextFont_, Ambient().Font);
  bag.write<std::int32_t>(QStringLiteral("TextForeColor"), colour(TextForeColor_), 0);
  bag.write<std::int32_t>(QStringLiteral("TextAlignment"), TextAlignment_, 5);
  bag.write<QString>(QStringLiteral("Text"), Text_, QString());
  bag.write<std::int32_t>(QStringLiteral("TextEffectColor"), colour(TextEffectColor_), colour(kStoredTextEffectColor));
  bag.write<std::int32_t>(QStringLiteral("TextEffect"), TextEffect_, kStoredTextEffect);
  bag.write<std::int32_t>(QStringLiteral("PBSCustomeColor2"), colour(PBSCustomeColor2_), 0);
  bag.write<std::int32_t>(QStringLiteral("PBSCustomeColor1"), colour(PBSCustomeColor1_), 0);
}

// --- Properties --------------------------------------------------------------------------------

void ctlProgressBar::changed(const char* key) {
  PropertyChanged(QString::fromLatin1(key));
  PaintBar();
}

void ctlProgressBar::setMax(int value) {
  if (value <= 0) value = 1;
  if (value <= Min_) value = Min_ + 1;
  Max_ = value;
  if (value_ > Max_) setValue(Max_);
  changed("Max");
}

void ctlProgressBar::setMin(int value) {
  if (value >= Max_) value = Max_ - 1;
  if (value < 0) value = 0;
  Min_ = value;
  if (value_ < Min_) setValue(Min_);
  changed("Min");
}

void ctlProgressBar::setValue(int value) {
  if (value > Max_) value = Max_;
  if (value < Min_) value = Min_;
  value_ = value;
  changed("Value");
}

void ctlProgressBar::setRoundedValue(int value) {
  RoundedValue_ = value;
  changed("RoundedValue");
}

void ctlProgressBar::setEnabled(bool value) {
  Enabled_ = value;
  changed("Enabled");
}

void ctlProgressBar::setTheme(int value) {
  Theme_ = value;
  changed("Theme");
}

void ctlProgressBar::setTextStyle(int value) {
  TextStyle_ = value;
  changed("TextStyle");
}

void ctlProgressBar::setOrientations(int value) {
  Orientations_ = value;
  changed("Orientations");
}

void ctlProgressBar::setText(const QString& value) {
  Text_ = value;
  changed("Text");
}

void ctlProgressBar::setTextForeColor(OLE_COLOR value) {
  TextForeColor_ = value;
  changed("TextForeColor");
}

void ctlProgressBar::setTextAlignment(int value) {
  TextAlignment_ = value;
  changed("TextAlignment");
}

void ctlProgressBar::setTextFont(const FontSpec& value) {
  TextFont_ = value;
  UserControl::setFont(value);
  changed("TextFont");
}

void ctlProgressBar::setTextEffectColor(OLE_COLOR value) {
  TextEffectColor_ = value;
  changed("TextEffectColor");
}

void ctlProgressBar::setTextEffect(int value) {
  TextEffect_ = value;
  changed("TextEffect");
}

void ctlProgressBar::setPBSCustomeColor1(OLE_COLOR value) {
  PBSCustomeColor1_ = value;
  changed("PBSCustomeColor1");
}

void ctlProgressBar::setPBSCustomeColor2(OLE_COLOR value) {
  PBSCustomeColor2_ = value;
  changed("PBSCustomeColor2");
}
