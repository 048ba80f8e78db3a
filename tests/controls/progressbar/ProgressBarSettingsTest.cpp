// SPDX-License-Identifier: MIT
// The bar's settings: the setters' rules and invariants, notifications, new and stored instances.
#include "ProgressBarFixture.h"

namespace {

using platform::PropertyBag;
using platform::RGB;

// Every setting a bar stores; as made, the settings of a new bar.
struct BarSettings {
  // Fields are filled positionally by settingsOf, so their declaration order must match the order
  // of its getters, or values land in the wrong members without any compile error.
  int Max = 100;
  int Min = 0;
  int value = 50;
  int RoundedValue = 5;
  bool Enabled = true;
  int Theme = 1;
  int TextStyle = 3;
  int Orientations = 1;
  QString Text = QStringLiteral("Vemro ProgressBar");
  platform::OLE_COLOR TextForeColor = 0;
  int TextAlignment = 5;
  // Left as a default FontSpec; each comparison first sets it to the ambient font or the launcher
  // font, because a new bar takes its text font from the ambient.
  platform::FontSpec TextFont;
  platform::OLE_COLOR TextEffectColor = RGB(255, 255, 255);
  int TextEffect = 5;
  platform::OLE_COLOR PBSCustomeColor1 = 0;
  platform::OLE_COLOR PBSCustomeColor2 = 0;
  // The defaulted comparison checks every member, TextFont included, so one differing setting
  // fails the whole EXPECT_EQ.
  bool operator==(const BarSettings&) const = default;
};

// Found by argument-dependent lookup because it shares BarSettings' namespace; it prints all
// sixteen settings so a failed comparison shows both complete states.
void PrintTo(const BarSettings& s, std::ostream* os) {
  *os << "Max " << s.Max << ", Min " << s.Min << ", value " << s.value << ", RoundedValue " << s.RoundedValue
      << ", Enabled " << s.Enabled << ", Theme " << s.Theme << ", TextStyle " << s.TextStyle << ", Orientations "
      << s.Orientations << ", Text \"" << s.Text.toStdString() << "\", TextForeColor " << s.TextForeColor
      << ", TextAlignment " << s.TextAlignment << ", TextFont " << s.TextFont.name.toStdString() << " "
      << s.TextFont.size << ", TextEffectColor " << s.TextEffectColor << ", TextEffect " << s.TextEffect
      << ", PBSCustomeColor1 " << s.PBSCustomeColor1 << ", PBSCustomeColor2 " << s.PBSCustomeColor2;
}

// Aggregate initialization takes these getters in the order BarSettings declares its fields;
// adding a field means adding its getter at the same position.
BarSettings settingsOf(const ctlProgressBar& bar) {
  return {bar.Max(), bar.Min(), bar.value(), bar.RoundedValue(), bar.Enabled(), bar.Theme(), bar.TextStyle(),
          bar.Orientations(), bar.Text(), bar.TextForeColor(), bar.TextAlignment(), bar.TextFont(),
          bar.TextEffectColor(), bar.TextEffect(), bar.PBSCustomeColor1(), bar.PBSCustomeColor2()};
}

class ProgressBarSettingsTest : public ProgressBarFixture {
 protected:
  // The handler is attached after initNew, so anything initNew notifies never reaches notified;
  // each test sees only its own setters.
  void SetUp() override {
    make();
    bar->initNew();
    bar->setPropertyChangedHandler([this](const QString& key) { notified << key; });
  }
  // Keys in the order the setters reported them, duplicates kept.
  QStringList notified;
};

TEST_F(ProgressBarSettingsTest, NewInstanceTakesItsOwnDefaults) {
  ctlProgressBar fresh;
  // This bar has no parent and gets no initNew; only its own widget size is checked.
  EXPECT_EQ(fresh.widget()->size(), QSize(295, 20));

  BarSettings expected;
  expected.TextFont = bar->Ambient().Font;
  EXPECT_EQ(settingsOf(*bar), expected);
  // A setting without a description, as Orientations shows, gives an empty string rather than
  // failing.
  EXPECT_EQ(ctlProgressBar::PropertyDescription("Max"), "Progressbar Max Value.");
  EXPECT_EQ(ctlProgressBar::PropertyDescription("PBSCustomeColor2"), "Progressbar Style Custome Color 2.");
  EXPECT_EQ(ctlProgressBar::PropertyDescription("Orientations"), "");
}

TEST_F(ProgressBarSettingsTest, SettersKeepMinMaxAndValueInOrder) {
  struct Step {
    const char* what;
    int Max, Min, value;  // the state before
    char setter;          // 'X' Max, 'N' Min, 'V' value
    int argument;
    int Max2, Min2, value2;  // the state after
  };
  // Traced rows: Min 10 and setMax(10) give Min + 1 = 11; Min 0 and Value 50 with setMin(100) give
  // Max - 1 = 99, and value rises to 99; with Max 1, setMin(7) falls back to 0 rather than going
  // above Max.
  const Step steps[] = {
      {"Max 0 becomes 1", 100, 0, 0, 'X', 0, 1, 0, 0},
      {"Max -5 becomes 1", 100, 0, 0, 'X', -5, 1, 0, 0},
      {"Max not above Min becomes Min + 1", 100, 10, 10, 'X', 10, 11, 10, 10},
      {"lower Max lowers value", 100, 0, 80, 'X', 60, 60, 0, 60},
      {"Min equal to Max becomes Max - 1", 100, 0, 50, 'N', 100, 100, 99, 99},
      {"negative Min becomes 0", 100, 5, 50, 'N', -3, 100, 0, 50},
      {"with Max 1 any Min becomes 0", 1, 0, 1, 'N', 7, 1, 0, 1},
      {"higher Min raises value", 100, 0, 3, 'N', 20, 100, 20, 20},
      {"value above Max becomes Max", 100, 0, 50, 'V', 150, 100, 0, 100},
      {"value below Min becomes Min", 100, 10, 50, 'V', 2, 100, 10, 10},
  };
  // setMin(0) comes first so that the previous row's Min cannot push the new Max up. Min and value
  // are then set in that order, each within bounds that are already in place.
  for (const Step& s : steps) {
    bar->setMin(0);
    bar->setMax(s.Max);
    bar->setMin(s.Min);
    bar->setValue(s.value);
    // If a row's starting state cannot be reached, the ASSERT stops the test instead of judging
    // the setter from a wrong start.
    ASSERT_EQ(bar->Max(), s.Max) << s.what;
    ASSERT_EQ(bar->Min(), s.Min) << s.what;
    ASSERT_EQ(bar->value(), s.value) << s.what;
    // Exactly one setter runs per row, chosen by the character code.
    if (s.setter == 'X') bar->setMax(s.argument);
    if (s.setter == 'N') bar->setMin(s.argument);
    if (s.setter == 'V') bar->setValue(s.argument);
    EXPECT_EQ(bar->Max(), s.Max2) << s.what;
    EXPECT_EQ(bar->Min(), s.Min2) << s.what;
    EXPECT_EQ(bar->value(), s.value2) << s.what;
  }
}

TEST_F(ProgressBarSettingsTest, EverySetterNamesItsKey) {
  // Value 80 above the coming Max 60 forces setMax to clamp the value.
  bar->setValue(80);
  notified.clear();
  bar->setMax(60);  // lowers value through its setter first
  EXPECT_EQ(notified, QStringList({"Value", "Max"}));
  notified.clear();
  bar->setRoundedValue(3);
  bar->setEnabled(false);
  bar->setTheme(4);
  bar->setTextStyle(2);
  bar->setOrientations(2);
  bar->setText("x");
  bar->setTextForeColor(1);
  bar->setTextAlignment(1);
  bar->setTextFont(launcherFont());
  bar->setTextEffectColor(2);
  bar->setTextEffect(3);
  bar->setPBSCustomeColor1(3);
  bar->setPBSCustomeColor2(4);
  // At this point Max is 60 and value is 60, so Min 1 moves neither of them and only "Min" is
  // added.
  bar->setMin(1);
  EXPECT_EQ(notified, QStringList({"RoundedValue", "Enabled", "Theme", "TextStyle", "Orientations", "Text",
                                   "TextForeColor", "TextAlignment", "TextFont", "TextEffectColor", "TextEffect",
                                   "PBSCustomeColor1", "PBSCustomeColor2", "Min"}));
  EXPECT_EQ(bar->Font(), launcherFont());  // the text font is the surface's font
}

// Saving writes only values that differ from the stored defaults, and those are not the new-bar
// defaults. For example, TextStyle is 3 on a new bar but 1 when missing, and TextEffect is 5
// against 1. Value 50 equals its stored default, so it is left out.
TEST_F(ProgressBarSettingsTest, NewInstanceStoresTheValuesThatDifferFromTheStoredDefaults) {
  PropertyBag bag;
  bar->saveSettings(bag);
  EXPECT_EQ(bag.keys(), (std::vector<QString>{"TextStyle", "Text", "TextEffectColor", "TextEffect"}));
  std::int32_t number = 0;
  // When the key is present, read returns true and the fallback 0 is not used.
  ASSERT_TRUE(bag.read("TextStyle", number, 0));
  EXPECT_EQ(number, 3);
  ASSERT_TRUE(bag.read("TextEffectColor", number, 0));
  // RGB(255, 255, 255) is 255 + 255 × 256 + 255 × 65536 = 16777215.
  EXPECT_EQ(number, 16777215);
}

// Every setting gets a non-default value, so all sixteen keys are written. The bag keeps the order
// of writing, while loading reads in an order of its own.
TEST_F(ProgressBarSettingsTest, EverySettingSurvivesSaveAndLoadInWritingOrder) {
  bar->setOrientations(2);
  // With value still 50, Max 40 lowers it to 40 before Min 4 and Value 7 are set.
  bar->setMax(40);
  bar->setMin(4);
  bar->setValue(7);
  bar->setRoundedValue(9);
  bar->setEnabled(false);
  bar->setTheme(10);
  bar->setTextStyle(2);
  bar->setTextFont(launcherFont());
  bar->setTextForeColor(RGB(1, 2, 3));
  bar->setTextAlignment(9);
  bar->setText("Hello");
  bar->setTextEffectColor(RGB(4, 5, 6));
  bar->setTextEffect(4);
  bar->setPBSCustomeColor2(RGB(7, 8, 9));
  bar->setPBSCustomeColor1(RGB(10, 11, 12));
  PropertyBag bag;
  bar->saveSettings(bag);
  EXPECT_EQ(bag.keys(), (std::vector<QString>{"Orientations", "Max", "Min", "Value", "RoundedValue", "Enabled",
                                              "Theme", "TextStyle", "TextFont", "TextForeColor", "TextAlignment",
                                              "Text", "TextEffectColor", "TextEffect", "PBSCustomeColor2",
                                              "PBSCustomeColor1"}));

  // Parented to the fixture window and never given initNew; its value starts at 50.
  ctlProgressBar copy(window.get());
  QStringList loaded;
  copy.setPropertyChangedHandler([&](const QString& key) { loaded << key; });
  // Loading goes through the setters, so each key read raises its notification. Orientations is
  // read after TextStyle, and TextFont after TextAlignment, unlike the order of writing.
  copy.loadSettings(bag);
  // Reading Max 40 first lowers the new instance's value of 50 through its setter.
  EXPECT_EQ(loaded, QStringList({"Value", "Max", "Min", "Value", "RoundedValue", "Enabled", "Theme", "TextStyle",
                                 "Orientations", "Text", "TextEffectColor", "TextEffect", "TextAlignment",
                                 "TextFont", "TextForeColor", "PBSCustomeColor2", "PBSCustomeColor1"}));
  EXPECT_EQ(copy.Max(), 40);
  EXPECT_EQ(copy.Min(), 4);
  EXPECT_EQ(copy.value(), 7);
  EXPECT_EQ(copy.RoundedValue(), 9);
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.Theme(), 10);
  EXPECT_EQ(copy.TextStyle(), 2);
  EXPECT_EQ(copy.Orientations(), 2);
  EXPECT_EQ(copy.Text(), "Hello");
  EXPECT_EQ(copy.TextForeColor(), RGB(1, 2, 3));
  EXPECT_EQ(copy.TextAlignment(), 9);
  EXPECT_EQ(copy.TextFont(), launcherFont());
  EXPECT_EQ(copy.TextEffectColor(), RGB(4, 5, 6));
  EXPECT_EQ(copy.TextEffect(), 4);
  EXPECT_EQ(copy.PBSCustomeColor1(), RGB(10, 11, 12));
  EXPECT_EQ(copy.PBSCustomeColor2(), RGB(7, 8, 9));
}

// Loading an empty bag gives each checked setting its stored default, which differs from a new
// bar's value for Text, TextStyle, TextEffect and TextEffectColor.
TEST_F(ProgressBarSettingsTest, MissingKeysTakeTheStoredDefaults) {
  bar->setText(QString());
  PropertyBag bag;
  bar->saveSettings(bag);
  EXPECT_FALSE(bag.contains("Text"));  // an empty text is not stored

  // Every key is missing here.
  bar->loadSettings(PropertyBag());
  EXPECT_EQ(bar->Text(), "pgbProcess");  // the instance's name
  EXPECT_EQ(bar->TextStyle(), 1);
  EXPECT_EQ(bar->TextEffect(), 1);
  EXPECT_EQ(bar->TextEffectColor(), RGB(200, 200, 200));
  EXPECT_EQ(bar->value(), 50);
  // A missing TextFont falls back to the ambient font.
  EXPECT_EQ(bar->TextFont(), bar->Ambient().Font);
}

TEST_F(ProgressBarSettingsTest, TheLauncherBarLoadsItsStoredSettings) {
  // After this load, only value, Theme, TextFont and Text differ from a new bar.
  bar->loadSettings(launcherSettings());
  BarSettings expected;  // a new bar's, but for what the launcher stores otherwise
  expected.value = 0;
  expected.Theme = 3;
  expected.TextFont = launcherFont();
  expected.Text = QStringLiteral("*");
  EXPECT_EQ(settingsOf(*bar), expected);

  PropertyBag saved;
  bar->saveSettings(saved);
  // Saving again writes the four loaded changes plus TextStyle, TextEffectColor and TextEffect.
  // Their new-bar values, kept here, differ from the stored defaults.
  EXPECT_EQ(saved.keys(), (std::vector<QString>{"Value", "Theme", "TextStyle", "TextFont", "Text", "TextEffectColor",
                                                "TextEffect"}));
}

// A key whose value has the wrong type is skipped and the current value stays. A key of the right
// type, matched whatever its case, still loads.
TEST_F(ProgressBarSettingsTest, AKeyOfTheWrongTypeKeepsTheValue) {
  bar->setMax(70);
  bar->setText("kept");
  PropertyBag bag;
  bag.set("max", QStringLiteral("not a number"));  // keys match without regard to case
  bag.set("TEXT", 12);
  bag.set("theme", 6);
  bar->loadSettings(bag);
  EXPECT_EQ(bar->Max(), 70);
  EXPECT_EQ(bar->Text(), "kept");
  EXPECT_EQ(bar->Theme(), 6);
}

}  // namespace
