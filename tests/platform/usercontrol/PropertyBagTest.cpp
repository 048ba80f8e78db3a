// SPDX-License-Identifier: MIT
#include "platform/usercontrol/PropertyBag.h"

#include <gtest/gtest.h>

using namespace platform;

// A value equal to its default (3) is not stored, and writing the default after a real value
// removes the key, leaving the bag empty; keys in any letter case name one entry, so set on
// "TABCOUNT" replaces the 6 and keys() stays at 1.
TEST(PropertyBag, KeysIgnoreCaseAndDefaultsAreNotStored) {
  PropertyBag bag;
  bag.write(QStringLiteral("TabCount"), std::int32_t(3), std::int32_t(3));
  EXPECT_FALSE(bag.contains(QStringLiteral("tabcount")));
  bag.write(QStringLiteral("TabCount"), std::int32_t(6), std::int32_t(3));
  bag.set(QStringLiteral("TABCOUNT"), std::int32_t(7));  // the same key
  EXPECT_EQ(bag.keys().size(), 1u);
  std::int32_t count = 0;
  EXPECT_TRUE(bag.read(QStringLiteral("tabCOUNT"), count, 3));
  EXPECT_EQ(count, 7);
  bag.write(QStringLiteral("tabcount"), std::int32_t(3), std::int32_t(3));
  EXPECT_TRUE(bag.isEmpty());
}

// A missing key gives the default and still returns true; a stored string read into a bool returns
// false and keeps the earlier true; a FontSpec with a non-ASCII name survives a write and a read
// under another letter case.
TEST(PropertyBag, MissingKeyGivesTheDefaultAndAWrongTypeKeepsTheField) {
  PropertyBag bag;
  bag.set(QStringLiteral("Text"), QStringLiteral("abc"));
  QString text = QStringLiteral("old");
  EXPECT_TRUE(bag.read(QStringLiteral("Missing"), text, QStringLiteral("fallback")));
  EXPECT_EQ(text, QStringLiteral("fallback"));
  bool flag = true;
  EXPECT_FALSE(bag.read(QStringLiteral("text"), flag, false));
  EXPECT_TRUE(flag);
  FontSpec font;
  font.name = QStringLiteral("黑体");
  bag.write(QStringLiteral("Font"), font, FontSpec());
  FontSpec read;
  EXPECT_TRUE(bag.read(QStringLiteral("FONT"), read, FontSpec()));
  EXPECT_EQ(read, font);
}
