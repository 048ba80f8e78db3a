// SPDX-License-Identifier: MIT
#include "ProbeControl.h"

#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/forms/StoredForm.h"
#include "platform/forms/StoredSettingsJson.h"

#include <QImage>
#include <QJsonDocument>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A user control that keeps one stored setting, "Answer".
class AnswerControl : public ProbeControl {
 public:
  using ProbeControl::ProbeControl;
  // Exercises StoredForm, which builds a form window and its controls from a JSON form
  // description. parseFormDescription turns the text into a FormDescription. StoredForm then
  // creates each control by its kind, places it in units of which 15 make a pixel, reads its
  // settings into it and lists in problems() what it could not build. save() writes changed
  // settings back. AnswerControl, registered once for the suite, keeps one setting through
  // ReadProperties and WriteProperties. Other tests cover building off-screen controls later,
  // round-tripping each value type through JSON, and refusing bad input.
  std::int32_t answer = 0;

 protected:
  // A missing Answer setting reads as 42. WriteProperties passes 42 as the default, and the save
  // below expects a value equal to it to leave the settings empty.
  void ReadProperties(const PropertyBag& bag) override { bag.read(QStringLiteral("Answer"), answer, 42); }
  void WriteProperties(PropertyBag& bag) override { bag.write(QStringLiteral("Answer"), answer, std::int32_t(42)); }
};

// ctlAnswer stores lower-case "answer" for the key Answer. ctlInner sits inside ctlAnswer with no
// settings, and gadget names a kind nothing registers.
const char* const kForm = R"({
  "name": "frmTest", "caption": "Test", "width": 4500, "height": 3000,
  "font": {"name": "黑体", "size": 9, "charset": 134},
  "controls": [
    {"name": "lblMessages", "index": 0, "kind": "Label", "left": 120, "top": 120, "width": 3000, "height": 255,
     "settings": {"Caption": "你好"}},
    {"name": "txtSearch", "kind": "TextBox", "left": 120, "top": 480, "width": 3000, "height": 270,
     "settings": {"MaxLength": 1}},
    {"name": "ctlAnswer", "kind": "AnswerControl", "left": 150, "top": 900, "width": 1500, "height": 375,
     "default": true, "settings": {"answer": 7}},
    {"name": "ctlInner", "kind": "AnswerControl", "container": "ctlAnswer", "left": 15, "top": 15, "width": 300,
     "height": 150},
    {"name": "gadget", "kind": "Gadget", "left": 0, "top": 0, "width": 10, "height": 10}
  ]})";

class StoredForms : public ::testing::Test {
 protected:
  // Registering once per suite lets every test's description use the AnswerControl kind.
  static void SetUpTestSuite() {
    registerUserControlKind(QStringLiteral("AnswerControl"),
                            [](QWidget* parent) { return std::make_unique<AnswerControl>(parent); });
  }
};

}  // namespace

TEST_F(StoredForms, BuildsTheWindowAndItsControls) {
  auto description = parseFormDescription(kForm);
  ASSERT_TRUE(description);
  StoredForm stored(std::move(*description));
  EXPECT_EQ(stored.form().caption(), QStringLiteral("Test"));
  // Sizes are divided by 15, so 4500 × 3000 becomes 300 × 200 pixels.
  EXPECT_EQ(stored.form().widget()->size(), QSize(300, 200));
  // The unknown kind is reported by name instead of stopping the build.
  EXPECT_EQ(stored.problems(), QStringList{QStringLiteral("gadget: unknown kind Gadget")});

  auto* label = stored.find<Label>(QStringLiteral("lblMessages"), 0);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), QStringLiteral("你好"));
  // 120 / 15 = 8, 3000 / 15 = 200 and 255 / 15 = 17.
  EXPECT_EQ(label->widget()->geometry(), QRect(8, 8, 200, 17));
  EXPECT_EQ(stored.find<TextBox>(QStringLiteral("txtSearch"))->MaxLength(), 1);
  // A control listed with an index is found only when that index is given.
  EXPECT_EQ(stored.find<Label>(QStringLiteral("lblMessages")), nullptr);  // indexed: needs its index

  auto* answer = stored.find<AnswerControl>(QStringLiteral("ctlAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->answer, 7);  // key matched without regard to case
  // The description's "default" flag, the control's name and the form font all reach the control
  // as ambient properties.
  EXPECT_TRUE(answer->Ambient().DisplayAsDefault);
  EXPECT_EQ(answer->Ambient().DisplayName, QStringLiteral("ctlAnswer"));
  EXPECT_EQ(answer->Ambient().Font.name, QStringLiteral("黑体"));
  // 150, 900, 1500 and 375 divided by 15 give 10, 60, 100 and 25.
  EXPECT_EQ(answer->widget()->geometry(), QRect(10, 60, 100, 25));
  auto* inner = stored.find<AnswerControl>(QStringLiteral("ctlInner"));
  EXPECT_EQ(inner->widget()->parentWidget(), answer->widget());
  // With no settings of its own, the inner control reads the default 42.
  EXPECT_EQ(inner->answer, 42);

  answer->answer = 42;
  // Reporting the change through PropertyChanged is what marks the form's settings as changed.
  answer->PropertyChanged(QStringLiteral("Answer"));
  EXPECT_TRUE(stored.settingsChanged());
  const FormDescription saved = stored.save();
  EXPECT_TRUE(saved.controls[2].settings.isEmpty());  // the default is not written
}

// A page kept aside to the left of its container, as a tab strip keeps its hidden pages, with a
// control inside one of its controls, and a control of unknown kind among them.
const char* const kPagedForm = R"({
  "name": "frmPaged", "caption": "Paged", "width": 4500, "height": 3000,
  "font": {"name": "黑体", "size": 9, "charset": 134},
  "controls": [
    {"name": "ctlPages", "kind": "AnswerControl", "left": 0, "top": 0, "width": 4500, "height": 3000},
    {"name": "txtShown", "kind": "TextBox", "container": "ctlPages", "left": 120, "top": 120, "width": 3000,
     "height": 270},
    {"name": "txtAside", "kind": "TextBox", "container": "ctlPages", "left": -9880, "top": 120, "width": 3000,
     "height": 270},
    {"name": "ctlAside", "kind": "AnswerControl", "container": "ctlPages", "left": -9880, "top": 600, "width": 1500,
     "height": 375},
    {"name": "ctlInside", "kind": "AnswerControl", "container": "ctlAside", "left": 15, "top": 15, "width": 300,
     "height": 150},
    {"name": "gadget", "kind": "Gadget", "container": "ctlPages", "left": -9880, "top": 0, "width": 10, "height": 10},
    {"name": "txtLast", "kind": "TextBox", "container": "ctlPages", "left": 120, "top": 600, "width": 3000,
     "height": 270}
  ]})";

TEST_F(StoredForms, OnScreenControlsFirstThenTheRestInTheFilesOrder) {
  auto description = parseFormDescription(kPagedForm);
  ASSERT_TRUE(description);
  // OnScreenFirst builds only controls placed on screen. Those parked at -9880, and anything
  // inside them, wait for buildOffScreenControls.
  StoredForm stored(std::move(*description), StoredForm::Build::OnScreenFirst);
  const auto built = [&stored](const char* name) { return stored.control(QString::fromLatin1(name)) != nullptr; };
  for (const char* name : {"ctlPages", "txtShown", "txtLast"}) EXPECT_TRUE(built(name)) << name;
  for (const char* name : {"txtAside", "ctlAside", "ctlInside"}) EXPECT_FALSE(built(name)) << name;
  // gadget is off screen as well, so its unknown kind is reported only by the later build.
  EXPECT_TRUE(stored.problems().isEmpty());

  stored.buildOffScreenControls();
  stored.buildOffScreenControls();  // a second call finds nothing left to build
  auto* aside = stored.find<TextBox>(QStringLiteral("txtAside"));
  ASSERT_NE(aside, nullptr);
  // -9880 / 15 = -658.67 becomes -659, and the 270-high text box becomes 18 pixels.
  EXPECT_EQ(aside->widget()->geometry(), QRect(-659, 8, 200, 18));
  auto* inside = stored.find<AnswerControl>(QStringLiteral("ctlInside"));
  ASSERT_NE(inside, nullptr);
  // The nested control is built in the later pass, inside its own container.
  EXPECT_EQ(inside->widget()->parentWidget(), stored.control(QStringLiteral("ctlAside"))->widget());
  EXPECT_EQ(stored.problems(), QStringList{QStringLiteral("gadget: unknown kind Gadget")});

  // Those built later follow those built first, among each other in the file's order (which is
  // the keyboard's order).
  QWidget* pages = stored.control(QStringLiteral("ctlPages"))->widget();
  QStringList order;
  // children() keeps the order in which children were added, so it shows the build order.
  for (QObject* child : pages->children())
    for (const char* name : {"txtShown", "txtAside", "ctlAside", "txtLast"})
      if (stored.control(QString::fromLatin1(name))->widget() == child) order << name;
  EXPECT_EQ(order, (QStringList{"txtShown", "txtLast", "txtAside", "ctlAside"}));
}

TEST_F(StoredForms, FileRoundTripKeepsEveryKindOfValue) {
  FormDescription form = *parseFormDescription(kForm);
  // controls[2] is ctlAnswer. Its bag gets one value of each kind before the form is written to
  // JSON and parsed again.
  PropertyBag& bag = form.controls[2].settings;
  FontSpec font;
  font.name = QStringLiteral("Fixedsys");
  font.size = 12;
  font.bold = true;
  font.charset = 134;
  // The key is written upper-case and read back as "font", which relies on keys matching without
  // regard to case.
  bag.set(QStringLiteral("FONT"), font);
  // The bytes include a zero and 0xFF, so the JSON form must carry raw bytes, not text.
  bag.set(QStringLiteral("PICPNG"), QByteArray("\x00\x01\xFF", 3));
  bag.set(QStringLiteral("ENAB"), false);
  HBITMAP bitmap = Bitmap::create(3, 2);
  bitmap->setPixel(1, 1, 0x00123456);
  // The picture wraps a 3 × 2 bitmap with one set pixel. After reading, the test checks the width
  // and the low 24 bits of that pixel.
  bag.set(QStringLiteral("PICN"), Picture::fromBitmap(bitmap));

  const auto again = parseFormDescription(formDescriptionToJson(form));
  ASSERT_TRUE(again);
  const PropertyBag& read = again->controls[2].settings;
  FontSpec readFont;
  EXPECT_TRUE(read.read(QStringLiteral("font"), readFont, FontSpec()));
  EXPECT_EQ(readFont, font);
  QByteArray bytes;
  EXPECT_TRUE(read.read(QStringLiteral("PICPNG"), bytes, QByteArray()));
  EXPECT_EQ(bytes, QByteArray("\x00\x01\xFF", 3));
  bool enabled = true;
  EXPECT_TRUE(read.read(QStringLiteral("ENAB"), enabled, true));
  EXPECT_FALSE(enabled);
  HPICTURE picture;
  ASSERT_TRUE(read.read(QStringLiteral("PICN"), picture, HPICTURE()));
  ASSERT_TRUE(picture && picture->bitmapHandle());
  EXPECT_EQ(picture->pixelWidth(), 3);
  EXPECT_EQ(picture->bitmapHandle()->pixel(1, 1) & 0xFFFFFF, 0x123456u);
  // Container names and control indices survive the round trip too.
  EXPECT_EQ(again->controls[3].container, QStringLiteral("ctlAnswer"));
  EXPECT_EQ(again->controls[0].index, 0);
}

TEST_F(StoredForms, UnreadableDescriptionsAreRefused) {
  QString error;
  // Malformed JSON fails and fills in the error text.
  EXPECT_FALSE(parseFormDescription("{not json", &error));
  EXPECT_FALSE(error.isEmpty());
  // A control without a name is refused.
  EXPECT_FALSE(parseFormDescription(R"({"controls": [{"kind": "Label"}]})", &error));
  // A fractional number and a bytes value the parser can't read are refused, and the error names
  // both keys.
  EXPECT_FALSE(parseFormDescription(R"({"controls": [{"name": "a", "kind": "Label",
      "settings": {"X": 1.5, "Y": {"bytes": "@@"}}}]})", &error));
  EXPECT_TRUE(error.contains(QLatin1String("X")) && error.contains(QLatin1String("Y")));
  // A file that can't be opened fails as well.
  EXPECT_FALSE(loadFormDescription(QStringLiteral("/nonexistent/form.json"), &error));
}
