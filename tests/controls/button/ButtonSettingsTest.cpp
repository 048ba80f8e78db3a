// SPDX-License-Identifier: MIT
#include "ButtonFixture.h"

#include "platform/drawing/SystemColors.h"

#include <QBuffer>
#include <QImage>

using namespace platform;

namespace {

// Gives these tests their own suite name while reusing the fixture's window and button.
class ButtonSettings : public ButtonFixture {};

// Encodes a w × h image of one solid colour as PNG bytes in memory, so a test can hand setImagen a
// real picture whose size it knows.
QByteArray pngOf(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(QColor(10, 200, 30));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

// With no picture loaded, saveSettings writes a fixed sequence of keys, and the bag keeps them in
// the order they were written.
TEST_F(ButtonSettings, WritesEveryKeyInOrder) {
  PropertyBag bag;
  button->saveSettings(bag);
  const std::vector<QString> expected{"BTYPE", "TX",   "ENAB",  "FONT",  "COLTYPE", "FOCUSR",   "BCOL",
                                      "BCOLO", "FCOL", "FCOLO", "MCOL",  "MPTR",    "UMCOL",    "SOFT",
                                      "PICPOS", "NGREY", "FX",  "HAND",  "CHECK",   "VALUE",    "PATHICON",
                                      "PICPNG", "GCOLOR1", "GCOLOR2", "GRADDIR"};
  // The comparison is against an ordered vector, so a key written out of place fails here as
  // surely as a missing one.
  EXPECT_EQ(bag.keys(), expected);  // no pictures: "MICON", "PICN" and "PICH" are left out
  QByteArray picture("x");
  // The key is looked up in lower case yet found, and the stored empty value replaces both the
  // prior "x" and the default, so read returns true and an empty array.
  EXPECT_TRUE(bag.read(QStringLiteral("picpng"), picture, QByteArray("default")));
  EXPECT_TRUE(picture.isEmpty());
}

// Only BackColor and ForeColor are in the bag; every other property must come back as its default.
// "bcol" in lower case is still matched.
TEST_F(ButtonSettings, MissingKeysTakeTheirDefaults) {
  PropertyBag bag;
  bag.set(QStringLiteral("bcol"), 255);
  bag.set(QStringLiteral("FCOL"), 65280);
  ctlAButton fresh(window.get());
  fresh.loadSettings(bag);
  // BackOver and ForeOver follow the colours just read rather than keeping defaults of their own.
  EXPECT_EQ(fresh.BackOver(), 255u);   // the BackColor just read
  EXPECT_EQ(fresh.ForeOver(), 65280u);
  EXPECT_EQ(fresh.ButtonType(), 2);
  EXPECT_EQ(fresh.ColorScheme(), 1);
  EXPECT_EQ(fresh.MaskColor(), 12632256u);
  EXPECT_EQ(fresh.GradColor1(), GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(fresh.Enabled());
  EXPECT_EQ(fresh.MousePointer(), vbArrow);  // "HAND" false sets the arrow
  EXPECT_EQ(fresh.PictureWidth(), 0);
}

// A key that is present but holds the wrong type is skipped: ButtonType stays 0 as constructed
// instead of the missing-key default 2, and the bad PICPNG bytes leave no picture.
TEST_F(ButtonSettings, AValueOfTheWrongTypeKeepsTheField) {
  PropertyBag bag = dictionarySettings();
  bag.set(QStringLiteral("BTYPE"), QStringLiteral("eight"));
  bag.set(QStringLiteral("PICPNG"), QByteArray("not an image"));
  ctlAButton fresh(window.get());
  fresh.loadSettings(bag);
  EXPECT_EQ(fresh.ButtonType(), 0);  // as created
  // ColorScheme is 2 here, not the missing-key default 1, which shows the rest of the bag was
  // still read after the bad values.
  EXPECT_EQ(fresh.ColorScheme(), 2);
  EXPECT_TRUE(fresh.Imagen().isEmpty());
}

// Save, load into a second button, then save that one again: each key of the first bag must hold
// the same value in the second.
TEST_F(ButtonSettings, RoundTrip) {
  button->setCaption(QStringLiteral("清空列表(&R)"));
  button->setSpecialEffect(2);
  button->setCheckBoxBehaviour(true);
  button->setValue(true);
  button->setImagen(pngOf(6, 4));
  PropertyBag bag;
  button->saveSettings(bag);

  ctlAButton copy(window.get());
  copy.loadSettings(bag);
  PropertyBag again;
  copy.saveSettings(again);
  EXPECT_EQ(copy.Caption(), QStringLiteral("清空列表(&R)"));
  // The caption's "(&R)" marks R as the access key, which is reported in lower case.
  EXPECT_EQ(copy.AccessKeys(), QStringLiteral("r"));
  // The font survives the trip with its non-Latin name unchanged.
  EXPECT_EQ(copy.Font().name, QStringLiteral("黑体"));
  EXPECT_EQ(copy.PictureWidth(), 6);
  // The streamed key names whichever entry differs.
  for (const QString& key : bag.keys()) EXPECT_EQ(*again.find(key), *bag.find(key)) << key.toStdString();
}

// Imagen hands back a BMP file: "BM" signature and at least the 54 bytes of the file and info
// headers. Bytes that do not decode clear the picture and its width.
TEST_F(ButtonSettings, ImagenGivesBackABitmapFile) {
  button->setImagen(pngOf(6, 4));
  const QByteArray bytes = button->Imagen();
  ASSERT_GE(bytes.size(), 54);
  EXPECT_TRUE(bytes.startsWith("BM"));
  EXPECT_EQ(button->PictureWidth(), 6);
  EXPECT_EQ(button->PictureHeight(), 4);
  button->setImagen(QByteArray("junk"));
  EXPECT_TRUE(button->Imagen().isEmpty());
  EXPECT_EQ(button->PictureWidth(), 0);
}

// Each setter that changes a stored property reports its settings key, in call order; font
// attributes report nothing.
TEST_F(ButtonSettings, SettersNotifyWithTheirKeys) {
  QStringList keys;
  button->setPropertyChangedHandler([&](const QString& key) { keys << key; });
  button->setBackColor(255);
  // While UserMode is true, setBackColor leaves BackOver at its earlier value; the design-mode
  // part below shows BackOver following BackColor.
  EXPECT_EQ(button->BackOver(), 16777215u);  // at run time BackOver stays
  button->setFontBold(true);                  // font attributes notify nothing
  button->setValue(true);                     // stored without repainting while not a check box
  // The value is stored and notified, but the button is not redrawn pressed, so the last drawn
  // state is still up.
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);
  button->setPicturePosition(2);
  EXPECT_EQ(keys, (QStringList{"BCOL", "VALUE", "PICPOS"}));

  // Copying the ambient, clearing UserMode and setting it back switches the button to design mode
  // for the step below.
  AmbientProperties design = button->Ambient();
  design.UserMode = false;
  button->setAmbient(design);
  button->setBackColor(65280);
  EXPECT_EQ(button->BackOver(), 65280u);
}

// The hand pointer is a custom pointer backed by Qt's pointing-hand cursor; turning it off
// restores the arrow.
TEST_F(ButtonSettings, HandPointerAndVersion) {
  button->setHandPointer(true);
  EXPECT_EQ(button->MousePointer(), vbCustom);
  EXPECT_EQ(widget()->cursor().shape(), Qt::PointingHandCursor);
  button->setHandPointer(false);
  EXPECT_EQ(button->MousePointer(), vbArrow);
  EXPECT_EQ(button->Version(), QStringLiteral("2.1.0"));
}

// With a caption, the picture sits left of the caption rectangle with a 4-pixel gap and is centred
// vertically: (25 − 8) / 2 = 8 in integer division.
TEST_F(ButtonSettings, PictureBesideTheCaption) {
  button->setCaption(QStringLiteral("Go"));
  button->setImagen(pngOf(8, 8));
  EXPECT_EQ(button->PictureX(), button->CaptionRect().left - 8 - 4);
  EXPECT_EQ(button->PictureY(), (25 - 8) / 2);
  // A caption of spaces counts as no caption, so the picture is centred across the 105-pixel
  // width: (105 − 8) / 2 = 48.
  button->setCaption(QStringLiteral("   "));  // no caption: the picture is centred
  EXPECT_EQ(button->PictureX(), (105 - 8) / 2);
}
