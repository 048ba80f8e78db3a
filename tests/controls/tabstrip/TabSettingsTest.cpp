// SPDX-License-Identifier: MIT
// New instances, stored settings, captions with access keys and the indexed properties.
#include "TabFixture.h"

#include "platform/Units.h"

using namespace platform;

namespace {

// Unused by the tests shown here; the 0x80000000 flag with index 15 marks an OLE system colour
// rather than an RGB value.
constexpr OLE_COLOR kButtonFace = 0x8000000F;

// Records each property key the tab reports through its property-changed handler, in the order
// reported. The lambda captures this, so a Notices must outlive every change the tab reports after
// attach.
struct Notices {
  QStringList keys;
  void attach(ctlAeroTab& tab) {
    tab.setPropertyChangedHandler([this](const QString& key) { keys.append(key); });
  }
};

}  // namespace

// A fresh instance has three tabs captioned "Tab 0" to "Tab 2". Each TabCaption(i) key must be in
// the saved bag even though it equals the default, while TabCount at its default of 3 is left out.
TEST(TabNewInstance, CaptionsWithASpaceAreAlwaysStored) {
  QWidget form;
  form.resize(200, 100);
  ctlAeroTab tab(&form);
  tab.initNew();
  ASSERT_EQ(tab.TabCount(), 3);
  EXPECT_EQ(tab.TabCaption(0), QStringLiteral("Tab 0"));
  EXPECT_EQ(tab.TabCaption(2), QStringLiteral("Tab 2"));
  // The form is 200 pixels, 3000 twips at 15 twips a pixel, so width plus 1000 would be 4000. The
  // expected 10000 shows the offset does not drop below that value; compare the 12000-twip form in
  // the next test, which gets 13000.
  EXPECT_EQ(tab.TabOffset(), 10000);
  EXPECT_EQ(tab.ActiveTabBackStartColor(), RGB(255, 255, 255));  // the scheme replaced the system colours
  EXPECT_EQ(tab.TopLeftInnerBorderColor(), 0x80000014u);         // but not the inner borders
  EXPECT_TRUE(tab.ActiveTabFont().bold);
  EXPECT_FALSE(tab.InActiveTabFont().bold);

  PropertyBag saved;
  tab.saveSettings(saved);
  for (int i = 0; i < 3; ++i) {
    QString caption;
    ASSERT_TRUE(saved.contains(QStringLiteral("TabCaption(%1)").arg(i)));
    saved.read(QStringLiteral("TabCaption(%1)").arg(i), caption, QString());
    EXPECT_EQ(caption, QStringLiteral("Tab %1").arg(i));
  }
  EXPECT_FALSE(saved.contains(QStringLiteral("TabCount")));  // 3 is the default
}

TEST(TabNewInstance, WideFormGetsItsWidthPlus1000AsOffset) {
  QWidget form;
  form.resize(800, 300);  // 12000 twips
  ctlAeroTab tab(&form);
  tab.initNew();
  EXPECT_EQ(tab.TabOffset(), 13000);
}

// Keys are matched regardless of case. The stored active-tab end colour and outer border are
// replaced by the scheme's white and RGB(137,140,149). The bottom-right inner border is not a
// scheme colour, so its stored RGB(7,7,7) survives.
TEST_F(TabFixture, LoadingLowerCaseKeysKeepsTheSchemeOverStoredColours) {
  PropertyBag bag = dictionaryTabSettings();
  bag.set(QStringLiteral("activetabbackendcolor"), std::int32_t(RGB(1, 2, 3)));
  bag.set(QStringLiteral("outerbordercolor"), std::int32_t(RGB(9, 9, 9)));
  bag.set(QStringLiteral("bottomrightinnerbordercolor"), std::int32_t(RGB(7, 7, 7)));
  build(bag);
  EXPECT_EQ(tab->TabCount(), 6);
  EXPECT_EQ(tab->TabCaption(3), QString::fromUtf8("英汉字典"));
  EXPECT_EQ(tab->ActiveTabBackEndColor(), RGB(255, 255, 255));
  EXPECT_EQ(tab->OuterBorderColor(), RGB(137, 140, 149));
  EXPECT_EQ(tab->BottomRightInnerBorderColor(), RGB(7, 7, 7));  // not a scheme colour
  EXPECT_EQ(tab->TabOffset(), 10000);                           // no stored key
  EXPECT_EQ(tab->InActiveTabFont(), dictionaryFont(false));
}

// Round trip: a fresh control built from the saved bag matches the edited one. The key from
// "&Search" reads back upper-cased as 'S'. No TabPicture key is written for a tab without a
// picture.
TEST_F(TabFixture, SavedSettingsLoadBackTheSame) {
  tab->setTabEnabled(2, false);
  tab->setTabCaption(1, QStringLiteral("&Search"));
  tab->setTabOffset(12000);
  tab->setTabStyle(1);
  tab->setActiveTab(3);
  PropertyBag saved;
  tab->saveSettings(saved);
  EXPECT_FALSE(saved.contains(QStringLiteral("TabPicture(0)")));

  build(saved);
  EXPECT_EQ(tab->TabCount(), 6);
  EXPECT_EQ(tab->ActiveTab(), 3);
  EXPECT_FALSE(tab->TabEnabled(2));
  EXPECT_EQ(tab->TabCaption(1), QStringLiteral("&Search"));
  EXPECT_EQ(tab->tabInfo(1).AccessKey, 'S');
  EXPECT_EQ(tab->AccessKeyList(), QStringLiteral("S"));
  EXPECT_EQ(tab->TabOffset(), 12000);
  EXPECT_EQ(tab->TabStyle(), 1);
  EXPECT_EQ(tab->BackColor(), RGB(255, 255, 255));
}

// TabStyle holds a string where a number is expected. Loading stops at that key, so the later
// TabCount key is never applied and the count stays at the default 3, not the bag's 6. The control
// must not be left intercepting afterwards.
TEST_F(TabFixture, AStoredValueOfTheWrongTypeEndsLoadingThere) {
  PropertyBag bag = dictionaryTabSettings();
  bag.set(QStringLiteral("TabStyle"), QStringLiteral("wide"));  // read before TabCount
  build(bag);
  EXPECT_EQ(tab->TabCount(), 3);  // nothing after the bad key was read
  EXPECT_FALSE(tab->isIntercepting());
}

// With 6 tabs an ActiveTab of 9 is pulled down to the last tab, 5, on first drawing. setActiveTab
// with an out-of-range value picks 0 instead (see TabSwitchTest).
TEST_F(TabFixture, AStoredActiveTabBeyondTheTabsIsCorrectedOnFirstDrawing) {
  PropertyBag bag = dictionaryTabSettings();
  bag.set(QStringLiteral("ActiveTab"), 9);
  build(bag);  // the fixture redraws
  EXPECT_EQ(tab->ActiveTab(), 5);
}

// "&" marks the following character as the key, stored upper-cased. "&&" is a literal ampersand,
// so "A&&B" has no key. With two markers the last wins: "&One &Two" gives 'T'. In "&&&z" the first
// pair is literal and the third marks z, giving 'Z'.
TEST_F(TabFixture, CaptionsSetAccessKeys) {
  struct Case {
    const char* caption;
    int key;
  } cases[] = {{"Sa&ve", 'V'}, {"A&&B", 0}, {"&One &Two", 'T'}, {"&x", 'X'}, {"&&&z", 'Z'}, {"plain", 0}};
  for (const Case& c : cases) {
    tab->setTabCaption(0, QString::fromLatin1(c.caption));
    EXPECT_EQ(tab->tabInfo(0).AccessKey, c.key) << c.caption;
    EXPECT_EQ(tab->AccessKeyList(), c.key ? QString(QChar(c.key)) : QString()) << c.caption;
  }
}

// Changing tab 0 to "&Fold" removes every F from the list "FF", then adds one F back, so the list
// is "F" even though tabs 0 and 1 both use F. AccessKeys is the lower-cased form the host routes.
TEST_F(TabFixture, ChangingACaptionReplacesItsKeyInTheList) {
  tab->setTabCaption(0, QStringLiteral("&File"));
  tab->setTabCaption(1, QStringLiteral("&Find"));
  EXPECT_EQ(tab->AccessKeyList(), QStringLiteral("FF"));
  tab->setTabCaption(0, QStringLiteral("&Fold"));
  EXPECT_EQ(tab->AccessKeyList(), QStringLiteral("F"));  // every F left, one came back
  EXPECT_EQ(tab->AccessKeys(), QStringLiteral("f"));     // what the host routes
}

// A trailing "&" marks nothing. The caption is stored, but tab 2's AccessKey field keeps 'G' while
// 'G' leaves the list, and no property notice is sent. A later ordinary caption still clears the
// key to 0.
TEST_F(TabFixture, ACaptionEndingInItsMarkerKeepsTheOldKeyValueWithoutNotice) {
  tab->setTabCaption(2, QStringLiteral("&Go"));
  Notices notices;
  notices.attach(*tab);
  tab->setTabCaption(2, QStringLiteral("Stop&"));
  EXPECT_EQ(tab->TabCaption(2), QStringLiteral("Stop&"));
  EXPECT_EQ(tab->tabInfo(2).AccessKey, 'G');
  EXPECT_EQ(tab->AccessKeyList(), QString());
  EXPECT_TRUE(notices.keys.isEmpty());
  tab->setTabCaption(2, QStringLiteral("Again"));  // still settable afterwards
  EXPECT_EQ(tab->TabCaption(2), QStringLiteral("Again"));
  EXPECT_EQ(tab->tabInfo(2).AccessKey, 0);
}

// Index 6 is one past the last of six tabs, and -1 is below the first. Reads give empty or false,
// and writes leave the tab set unchanged. Counts of -1 and 0 are both refused, so the count stays
// 6.
TEST_F(TabFixture, IndexedPropertiesOutsideTheTabsReadEmptyAndIgnoreWrites) {
  EXPECT_EQ(tab->TabCaption(6), QString());
  EXPECT_FALSE(tab->TabEnabled(-1));
  EXPECT_FALSE(tab->TabPicture(6));
  tab->setTabCaption(6, QStringLiteral("x"));
  tab->setTabEnabled(-1, false);
  EXPECT_EQ(tab->TabCount(), 6);
  tab->setTabCount(-1);
  tab->setTabCount(0);
  EXPECT_EQ(tab->TabCount(), 6);
}

// setFocusedColor sends no notice; the other three setters each report their own key.
TEST_F(TabFixture, SettersSendTheirNotices) {
  Notices notices;
  notices.attach(*tab);
  tab->setFocusedColor(1);
  tab->setTabOffset(5000);
  tab->setHoverColor(2);
  tab->setTabEnabled(1, false);
  EXPECT_FALSE(notices.keys.contains(QStringLiteral("FocusedColor")));
  EXPECT_TRUE(notices.keys.contains(QStringLiteral("TabOffset")));
  EXPECT_TRUE(notices.keys.contains(QStringLiteral("HoverColor")));
  EXPECT_TRUE(notices.keys.contains(QStringLiteral("TabEnabled")));
}

// Images are copied in order from tab 0 until the list of two runs out, so tab 2 gets none and tab
// 5 keeps the picture set before. RemoveTabImages(-1, false) removes nothing, (1, false) clears
// only tab 1, and (-1, true) clears every tab.
TEST_F(TabFixture, TabImagesFromAListAndTheirRemoval) {
  const HPICTURE a = Picture::fromBitmap(Bitmap::create(4, 4));
  const HPICTURE b = Picture::fromBitmap(Bitmap::create(4, 4));
  tab->setTabPicture(5, a);
  tab->CopyTabImagesFromImageList({a, b});  // runs out at tab 2
  EXPECT_EQ(tab->TabPicture(0), a);
  EXPECT_EQ(tab->TabPicture(1), b);
  EXPECT_FALSE(tab->TabPicture(2));
  EXPECT_EQ(tab->TabPicture(5), a);  // later tabs keep theirs

  tab->RemoveTabImages(-1, false);
  EXPECT_EQ(tab->TabPicture(0), a);
  tab->RemoveTabImages(1, false);
  EXPECT_FALSE(tab->TabPicture(1));
  tab->RemoveTabImages(-1, true);
  EXPECT_FALSE(tab->TabPicture(0));
  EXPECT_FALSE(tab->TabPicture(5));
}
