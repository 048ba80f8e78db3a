// SPDX-License-Identifier: MIT
#pragma once
// The launcher's progress bar: a rounded bar with a two-band gradient trough and fill in one of
// nine colour themes or a custom one, an outline, and a text (the value, a percentage or a free
// text) at one of nine places with one of five effects. It takes no input and raises no events;
// every setting change repaints it at once.
#include "BarCodes.h"
#include "BarColours.h"

#include "platform/usercontrol/SettingsTable.h"
#include "platform/usercontrol/UserControl.h"

#include <QString>

#include <cstdint>

class ctlProgressBar : public platform::UserControl {
 public:
  static constexpr int kNewWidthPixels = 295;
  static constexpr int kNewHeightPixels = 20;

  explicit ctlProgressBar(QWidget* parent = nullptr);
  ~ctlProgressBar() override;

  // --- Properties -----------------------------------------------------------------------------
  // Kept by the setters: 0 <= Min < Max, Max >= 1, Min <= value <= Max.
  int Max() const { return Max_; }
  void setMax(int value);
  int Min() const { return Min_; }
  void setMin(int value);
  int value() const { return value_; }
  void setValue(int value);
  int RoundedValue() const { return RoundedValue_; }
  void setRoundedValue(int value);
  bool Enabled() const { return Enabled_; }
  void setEnabled(bool value);
  // 1 to 9 fixed palettes, 10 the custom colours; others keep the colours last painted.
  int Theme() const { return Theme_; }
  void setTheme(int value);
  // 0 no text, 1 the value, 2 the percentage done, 3 Text (progressbar::TextStyle).
  int TextStyle() const { return TextStyle_; }
  void setTextStyle(int value);
  // 1 horizontal (filling from the left), 2 vertical (filling from the top)
  // (progressbar::Orientation).
  int Orientations() const { return Orientations_; }
  void setOrientations(int value);
  QString Text() const { return Text_; }
  void setText(const QString& value);
  platform::OLE_COLOR TextForeColor() const { return TextForeColor_; }
  void setTextForeColor(platform::OLE_COLOR value);
  // 1 to 9: left, centre, right columns of top, middle, bottom rows.
  int TextAlignment() const { return TextAlignment_; }
  void setTextAlignment(int value);
  const platform::FontSpec& TextFont() const { return TextFont_; }
  void setTextFont(const platform::FontSpec& value);
  platform::OLE_COLOR TextEffectColor() const { return TextEffectColor_; }
  void setTextEffectColor(platform::OLE_COLOR value);
  // 1 plain, 2 raised, 3 sunken, 4 outlined, 5 shadow; others draw no text
  // (progressbar::TextEffect).
  int TextEffect() const { return TextEffect_; }
  void setTextEffect(int value);
  platform::OLE_COLOR PBSCustomeColor1() const { return PBSCustomeColor1_; }
  void setPBSCustomeColor1(platform::OLE_COLOR value);
  platform::OLE_COLOR PBSCustomeColor2() const { return PBSCustomeColor2_; }
  void setPBSCustomeColor2(platform::OLE_COLOR value);

  // The description the control publishes for a property; empty for one without.
  static QString PropertyDescription(const QString& property);

  // --- Drawing methods ------------------------------------------------------------------------
  // Fills the rectangle from (Left, Top) to (Width, Height), the last two being its right and
  // bottom edges, with a two-colour gradient: Direction 0 left to right, 1 top to bottom.
  // Returns non-zero when the fill was drawn.
  static int GradientTwoColour(platform::HDC hdc, int Direction, platform::COLORREF StartColor,
                               platform::COLORREF EndColor, int Left, int Top, int Width, int Height);
  // Fills Width × Height pixels at (Left, Top) row by row with colours ramped between the four
  // corner colours; the last row and column stop one step short of the bottom and right colours.
  static void DrawGradientFourColour(platform::HDC ObjectHDC, int Left, int Top, int Width, int Height,
                                     platform::COLORREF TopLeftColour, platform::COLORREF TopRightColour,
                                     platform::COLORREF BottomLeftColour, platform::COLORREF BottomRightColour);

  // --- State, for tests and tools -------------------------------------------------------------
  const progressbar::ColourTable& ColourTable() const { return ColourTable_; }

 protected:
  void InitProperties() override;
  void ReadProperties(const platform::PropertyBag& bag) override;
  void WriteProperties(platform::PropertyBag& bag) override;
  void Resize() override { PaintBar(); }

 private:
  // Painting (ctlProgressBarPaint.cpp).
  void PaintBar();
  void DrawBarText(const QString& text, int alignment);
  QString barText(double percentDone) const;

  // Stored settings: the keys, which the change notices name too, and their table.
  static constexpr char kOrientations[] = "Orientations";
  static constexpr char kMax[] = "Max";
  static constexpr char kMin[] = "Min";
  static constexpr char kValue[] = "Value";
  static constexpr char kRoundedValue[] = "RoundedValue";
  static constexpr char kEnabled[] = "Enabled";
  static constexpr char kTheme[] = "Theme";
  static constexpr char kTextStyle[] = "TextStyle";
  static constexpr char kTextFont[] = "TextFont";
  static constexpr char kTextForeColor[] = "TextForeColor";
  static constexpr char kTextAlignment[] = "TextAlignment";
  static constexpr char kText[] = "Text";
  static constexpr char kTextEffectColor[] = "TextEffectColor";
  static constexpr char kTextEffect[] = "TextEffect";
  static constexpr char kPBSCustomeColor2[] = "PBSCustomeColor2";
  static constexpr char kPBSCustomeColor1[] = "PBSCustomeColor1";
  static const platform::SettingsTable<ctlProgressBar>& settingsTable();

  // Names the change and repaints the bar.
  void changed(const char* key);
  // Stores a plain setting, then names the change and repaints.
  template <typename T>
  void store(T& field, const T& value, const char* key) {
    field = value;
    changed(key);
  }

  int Max_ = 100;
  int Min_ = 0;
  int value_ = 50;
  int RoundedValue_ = 5;
  bool Enabled_ = true;
  int Theme_ = 0;  // no palette until a theme is set: the colours stay black
  int TextStyle_ = 3;
  int Orientations_ = 1;
  QString Text_;
  platform::OLE_COLOR TextForeColor_ = 0;
  int TextAlignment_ = 5;
  platform::FontSpec TextFont_;
  platform::OLE_COLOR TextEffectColor_ = 0xFFFFFF;
  int TextEffect_ = 5;
  platform::OLE_COLOR PBSCustomeColor1_ = 0;
  platform::OLE_COLOR PBSCustomeColor2_ = 0;

  progressbar::ColourTable ColourTable_{};
};
