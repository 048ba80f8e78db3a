// SPDX-License-Identifier: MIT
// Look-ups asked for from outside the window: the command line, the message a second start hands
// on, the page a text goes to and the query of a selection.
#include "dictionary/LookupRequest.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::LookupPage;
using Tavrel::LookupRequest;
using Kind = Tavrel::LookupRequest::Kind;

TEST(LookupRequest, ComesFromTheArgumentsLeftToTheProgram) {
  const struct {
    QStringList arguments;
    LookupRequest request;
  } cases[] = {
      {{}, {}},
      {{"词"}, {Kind::Text, "词"}},
      {{"good", "morning"}, {Kind::Text, "good morning"}},
      {{"--lookup", "词"}, {Kind::Text, "词"}},
      {{"--lookup", "-x"}, {Kind::Text, "-x"}},  // the value of --lookup, even when it looks like an option
      {{"--lookup=词"}, {Kind::Text, "词"}},
      {{"--lookup"}, {Kind::Text, ""}},          // nothing given: the page says so
      {{""}, {Kind::Text, ""}},
      {{"--selection"}, {Kind::Selection, {}}},
      {{"词", "--selection"}, {Kind::Selection, {}}},  // the last wins
      {{"--selection", "--lookup", "词"}, {Kind::Text, "词"}},
      {{"--unknown", "词"}, {Kind::Text, "词"}},       // other options are ignored
      {{"--", "--selection"}, {Kind::Text, "--selection"}},
      {{"-"}, {Kind::Text, "-"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tavrel::lookupRequestFrom(c.arguments), c.request) << c.arguments.join(' ').toStdString();
}

// Before Qt takes its options, only arguments that hold nothing of Qt's are read.
TEST(LookupRequest, ArgumentsWithoutTheWindowSystemsOptionsAreReadBeforeItStarts) {
  for (const QStringList& ours : {QStringList{}, QStringList{"词"}, QStringList{"--lookup", "-platform"},
                                  QStringList{"--lookup=-x", "--selection"}, QStringList{"--", "-platform", "xcb"},
                                  QStringList{"-"}})
    EXPECT_TRUE(Tavrel::holdsOnlyLookupOptions(ours)) << ours.join(' ').toStdString();
  for (const QStringList& theirs : {QStringList{"-platform", "xcb", "词"}, QStringList{"词", "-style", "fusion"},
                                    QStringList{"--unknown"}})
    EXPECT_FALSE(Tavrel::holdsOnlyLookupOptions(theirs)) << theirs.join(' ').toStdString();
}

TEST(LookupRequest, TravelsAsAMessageAndGarbageIsNoRequest) {
  for (const LookupRequest& request : {LookupRequest{Kind::Text, "词"}, LookupRequest{Kind::Text, ""},
                                       LookupRequest{Kind::Text, "selection\n\t"}, LookupRequest{Kind::Selection, {}}})
    EXPECT_EQ(Tavrel::requestFromMessage(Tavrel::messageFor(request)), request);
  EXPECT_TRUE(Tavrel::messageFor({}).isEmpty());
  for (const QString& garbage : {QString(), QStringLiteral("selection "), QStringLiteral("LOOKUP:x"), QString(3, QChar(0))})
    EXPECT_EQ(Tavrel::requestFromMessage(garbage).kind, Kind::None) << garbage.toStdString();
}

TEST(LookupRequest, LatinTextGoesToTheEnglishPageAndEverythingElseToTheChinesePage) {
  const struct {
    QString text;
    LookupPage page;
  } cases[] = {
      {"apple", LookupPage::English},      {"good morning", LookupPage::English},
      {"词", LookupPage::ChineseEnglish},  {"卡拉OK", LookupPage::ChineseEnglish},
      {"", LookupPage::ChineseEnglish},    {"123", LookupPage::ChineseEnglish},
      {"😀", LookupPage::ChineseEnglish},  {"ｗｏｒｄ", LookupPage::ChineseEnglish},
  };
  for (const auto& c : cases) EXPECT_EQ(Tavrel::pageFor(c.text), c.page) << c.text.toStdString();
}

TEST(LookupRequest, SelectionQueryIsTheFirstLineOfThePrimaryElseTheClipboard) {
  const struct {
    QString primary, clipboard, query;
  } cases[] = {
      {"词", "clip", "词"},
      {" \t\r\n  apple pie \r\nsecond", "clip", "apple pie"},
      {"\u3000你好\u3000", "", "你好"},
      {" \n\t ", " copied\n", "copied"},  // a primary of blanks only counts as none
      {"", "", ""},
      {"first\rsecond", "", "first"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tavrel::selectionQuery(c.primary, c.clipboard), c.query) << c.primary.toStdString();
}

}  // namespace
