// SPDX-License-Identifier: MIT
#include "ctlProgressBar.h"

#include <QHash>

#include <cstdint>

using namespace platform;

namespace {

using progressbar::Orientation;
using progressbar::TextEffect;
using progressbar::TextStyle;

// What a new instance starts with; a stored instance takes the same for a missing key.
constexpr int kDefaultMax = 100;
constexpr int kDefaultValue = 50;
constexpr int kDefaultRoundedValue = 5;
constexpr int kDefaultTextAlignment = 5;  // middle centre
constexpr int kDefaultOrientation = int(Orientation::Horizontal);

// Where a new instance and a stored one with the key missing differ.
constexpr int kNewTextStyle = int(TextStyle::Text);
constexpr int kNewTextEffect = int(TextEffect::Shadow);
constexpr OLE_COLOR kNewTextEffectColor = RGB(255, 255, 255);
// A new instance shows its text with the shadow effect and a white effect colour. An instance
// stored without these keys reads back as value text with the plain effect and a grey effect
// colour. The settings table therefore uses these stored numbers as its defaults.
constexpr std::int32_t kStoredTextStyle = int(TextStyle::Value);
constexpr std::int32_t kStoredTextEffect = int(TextEffect::Plain);
constexpr OLE_COLOR kStoredTextEffectColor = RGB(200, 200, 200);

// This is the starting text of a new instance. A stored instance with no text key takes its
// display name instead.
const QString kNewText = QStringLiteral("Vemro ProgressBar");

}  // namespace

// The bar is set up not to take focus and starts at the new-instance size. Its other settings come
// from InitProperties or ReadProperties.
ctlProgressBar::ctlProgressBar(QWidget* parent) : UserControl(parent) {
  setCanGetFocus(false);
  setSizePixels(kNewWidthPixels, kNewHeightPixels);
}

ctlProgressBar::~ctlProgressBar() { teardown(); }

// Looks up a fixed description by exact, case-sensitive name, so "value" matches but "Value" does
// not. An unknown name gives an empty string.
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
  // Max is set before Min and Value, so the 0 to 100 range exists before Value 50 is clamped into
  // it. setMax, setMin and setValue each repaint through changed as they go.
  setMax(kDefaultMax);
  setMin(0);
  setValue(kDefaultValue);
  setRoundedValue(kDefaultRoundedValue);
  setEnabled(true);
  setTheme(progressbar::kFirstTheme);
  setTextForeColor(0);
  setText(kNewText);
  setTextAlignment(kDefaultTextAlignment);
  setTextEffect(kNewTextEffect);
  setTextEffectColor(kNewTextEffectColor);
  setTextStyle(kNewTextStyle);
  setOrientations(kDefaultOrientation);
  setTextFont(Ambient().Font);
}

// Each row pairs a field with its setter, and the defaults are the stored ones rather than those
// of a new instance. A new bar's TextStyle of 3 therefore differs from the stored default of 1,
// while a bar stored without the key reads back as 1. Colours default to 0 and the text font to
// the current ambient font.
const SettingsTable<ctlProgressBar>& ctlProgressBar::settingsTable() {
  using P = ctlProgressBar;
  using Row = Setting<P>;
  using Number = Row::Via<int>;
  using Colour = Row::Via<OLE_COLOR>;
  constexpr Storage kOmitDefault = Storage::UnlessDefault;
  static const SettingsTable<P> table{
      {kOrientations, Number{&P::Orientations_, &P::setOrientations}, kDefaultOrientation, kOmitDefault},
      {kMax, Number{&P::Max_, &P::setMax}, kDefaultMax, kOmitDefault},
      {kMin, Number{&P::Min_, &P::setMin}, 0, kOmitDefault},
      {kValue, Number{&P::value_, &P::setValue}, kDefaultValue, kOmitDefault},
      {kRoundedValue, Number{&P::RoundedValue_, &P::setRoundedValue}, kDefaultRoundedValue, kOmitDefault},
      {kEnabled, Row::Via<bool>{&P::Enabled_, &P::setEnabled}, true, kOmitDefault},
      {kTheme, Number{&P::Theme_, &P::setTheme}, progressbar::kFirstTheme, kOmitDefault},
      {kTextStyle, Number{&P::TextStyle_, &P::setTextStyle}, kStoredTextStyle, kOmitDefault},
      {kTextFont, Row::Via<FontSpec>{&P::TextFont_, &P::setTextFont},
       [](const P& p) -> StoredValue { return p.Ambient().Font; }, kOmitDefault},
      {kTextForeColor, Colour{&P::TextForeColor_, &P::setTextForeColor}, 0, kOmitDefault},
      {kTextAlignment, Number{&P::TextAlignment_, &P::setTextAlignment}, kDefaultTextAlignment, kOmitDefault},
      // A missing text is the instance's name; an empty one is not stored.
      {kText, Row::Via<QString>{&P::Text_, &P::setText},
       [](const P& p) -> StoredValue { return p.Ambient().DisplayName; }, Storage::UnlessEmpty},
      {kTextEffectColor, Colour{&P::TextEffectColor_, &P::setTextEffectColor},
       std::int32_t(kStoredTextEffectColor), kOmitDefault},
      {kTextEffect, Number{&P::TextEffect_, &P::setTextEffect}, kStoredTextEffect, kOmitDefault},
      {kPBSCustomeColor2, Colour{&P::PBSCustomeColor2_, &P::setPBSCustomeColor2}, 0, kOmitDefault},
      {kPBSCustomeColor1, Colour{&P::PBSCustomeColor1_, &P::setPBSCustomeColor1}, 0, kOmitDefault},
  };
  return table;
}

// Reading Min first could clamp it. With the bar at 0 to 100, a stored Min of 150 would become 99
// before a stored Max of 200 arrived, whereas Max 200 followed by Min 150 keeps both. The list
// names all sixteen keys of the table.
void ctlProgressBar::ReadProperties(const PropertyBag& bag) {
  // Max, Min and Value first and in that order: each setter keeps the three in order.
  readSettings(settingsTable(), *this, bag,
               {kMax, kMin, kValue, kRoundedValue, kEnabled, kTheme, kTextStyle, kOrientations, kText,
                kTextEffectColor, kTextEffect, kTextAlignment, kTextFont, kTextForeColor, kPBSCustomeColor2,
                kPBSCustomeColor1});
}

void ctlProgressBar::WriteProperties(PropertyBag& bag) { writeSettings(settingsTable(), *this, bag); }

// --- Properties --------------------------------------------------------------------------------

void ctlProgressBar::changed(const char* key) {
  // Each setter that reaches here announces its key by name and repaints the whole bar.
  PropertyChanged(QString::fromLatin1(key));
  PaintBar();
}

void ctlProgressBar::setMax(int value) {
  // Max stays at least 1 and above Min, so with Min at 10, setMax(5) gives 11. A Value above the
  // new Max is pulled down first, so its notice comes before the Max notice.
  if (value <= 0) value = 1;
  if (value <= Min_) value = Min_ + 1;
  Max_ = value;
  if (value_ > Max_) setValue(Max_);
  changed(kMax);
}

void ctlProgressBar::setMin(int value) {
  // Min is first held below Max and then kept at least 0. With Max at 100, setMin(150) gives 99
  // and setMin(-5) gives 0. A Value below the new Min is raised to it.
  if (value >= Max_) value = Max_ - 1;
  if (value < 0) value = 0;
  Min_ = value;
  if (value_ < Min_) setValue(Min_);
  changed(kMin);
}

void ctlProgressBar::setValue(int value) {
  // The value is clamped into Min to Max. With 0 to 100, setValue(120) stores 100 and setValue(-3)
  // stores 0.
  if (value > Max_) value = Max_;
  if (value < Min_) value = Min_;
  value_ = value;
  changed(kValue);
}

void ctlProgressBar::setRoundedValue(int value) { store(RoundedValue_, value, kRoundedValue); }
void ctlProgressBar::setEnabled(bool value) { store(Enabled_, value, kEnabled); }
void ctlProgressBar::setTheme(int value) { store(Theme_, value, kTheme); }
void ctlProgressBar::setTextStyle(int value) { store(TextStyle_, value, kTextStyle); }
void ctlProgressBar::setOrientations(int value) { store(Orientations_, value, kOrientations); }
void ctlProgressBar::setText(const QString& value) { store(Text_, value, kText); }
void ctlProgressBar::setTextForeColor(OLE_COLOR value) { store(TextForeColor_, value, kTextForeColor); }
void ctlProgressBar::setTextAlignment(int value) { store(TextAlignment_, value, kTextAlignment); }

void ctlProgressBar::setTextEffectColor(OLE_COLOR value) { store(TextEffectColor_, value, kTextEffectColor); }
void ctlProgressBar::setTextEffect(int value) { store(TextEffect_, value, kTextEffect); }
void ctlProgressBar::setPBSCustomeColor1(OLE_COLOR value) { store(PBSCustomeColor1_, value, kPBSCustomeColor1); }
void ctlProgressBar::setPBSCustomeColor2(OLE_COLOR value) { store(PBSCustomeColor2_, value, kPBSCustomeColor2); }

void ctlProgressBar::setTextFont(const FontSpec& value) {
  // The font is kept in TextFont_ for the settings table and also made the control's own font
  // before the change notice repaints.
  TextFont_ = value;
  UserControl::setFont(value);
  changed(kTextFont);
}
