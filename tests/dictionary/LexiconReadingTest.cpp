// SPDX-License-Identifier: MIT
// The suggestion index and the look-ups read the lexicons alike: every word the index offers, the
// page's own look-up finds. On small files with the awkward cases, every word; on the shipped
// lexicons (after `make data`), a spread of words and every word with blanks of any kind, and the
// figure of the everyday words' table.
#include "DataFilesFixture.h"
#include "EverydayWords.h"
#include "LexiconFiles.h"

#include "dictionary/Lexicon.h"
#include "dictionary/suggest/Suggestions.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace suite::test;
using Tavrel::suggest::LexiconPaths;
using Tavrel::suggest::Page;
using Tavrel::suggest::Suggestions;

constexpr int kPatienceMs = 120000;

bool builtOnce(Suggestions& s) {
  s.refresh();
  return QTest::qWaitFor([&] { return s.builds() >= 1; }, kPatienceMs);
}

// Whether the page's look-up finds the word, as its search button would look it up.
bool lookUpFinds(Page page, const LexiconPaths& paths, const QString& word) {
  namespace lexicon = Tavrel::lexicon;
  switch (page) {
    case Page::Character: return lexicon::findCharacter(paths.characters, [&] { return word; }).has_value();
    case Page::Word: return lexicon::findWord(paths.words, lexicon::trimmedWord(word)).has_value();
    case Page::English: return lexicon::findEnglish(paths.english, lexicon::trimmedWord(word)).has_value();
    case Page::ChineseEnglish:
      return !lexicon::trimmedWord(lexicon::findRendering(paths.dictionary, lexicon::trimmedWord(word))).isEmpty();
  }
  return false;
}

bool holdsBlank(const QString& word) {
  return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); });
}

// The words of a page's index that its look-up does not find: every `step`-th word, and every word
// that holds a blank of any kind.
QStringList wordsNotFound(const Suggestions& s, Page page, const LexiconPaths& paths, std::size_t step) {
  QStringList missing;
  const auto& index = s.indexes()->of(page);
  for (std::size_t entry = 0; entry < index.size(); ++entry) {
    const QString word = index.word(entry);
    if ((entry % step == 0 || holdsBlank(word)) && !lookUpFinds(page, paths, word)) missing << word;
  }
  return missing;
}

constexpr Page kPages[] = {Page::Character, Page::Word, Page::English, Page::ChineseEnglish};

// Lines that end at CR alone, a lone LF inside a line, words with ideographic and other blanks
// around them, keys that differ only in the case of their letters, a comment and a quoted value.
class AwkwardLexicons : public ::testing::Test {
 protected:
  void SetUp() override {
    write("Data\\Base1.lxd", u"中=4|1|丨|khk|zhōng\r电=5|5|田|jnv|diàn\n\r\n 国=8|3|囗|lgyi|guó\r"
                             u"好=6|3|女|vbg|hǎo\r\n好=6|3|女|vbg|hào\r\n");
    write("Data\\Base2.lxd", wordRecord("中国\u3000", "China", "zhōng guó") + wordRecord("\t电脑", "computer", "diàn nǎo") +
                                 wordRecord(" 你好 ", "hello", "nǐ hǎo") + wordRecord("好\u00A0", "good", "hǎo") +
                                 wordRecord("中国\u3000", "second record", "zhōng guó"));
    write("Data\\Base3.lxd", englishRecord("Apple", "", "n. 苹果", "") + englishRecord("apple ", "", "n. 第二", "") +
                                 englishRecord("stra\u00DFe", "", "n. 街道", "") + englishRecord("\u3000go", "", "v. 去", ""));
    write("Data\\Base4.lxd", u"[Dictionary]\r\n你好=[nǐ hǎo] hello\r\n中国\u3000=[zhōng guó] China\r\n"
                             u"  Tab\t=[tā] tab\r\nTAB=[tā] second\r\n;注释=[zhù shì] comment\r电脑=\"[diàn nǎo] computer\"\n"
                             u"空=  \r\n[Other]\r\n外面=[wài miàn] outside\r\n");
    write("Data\\Base5.lxd", explanationRecord(QStringLiteral("中"), QStringLiteral("中：中间。")));
  }
  void write(const char* relative, const QByteArray& bytes) { folder.dir().write(QString::fromLatin1(relative), bytes); }
  void write(const char* relative, const char16_t* text) { write(relative, platform::toAnsi(QString::fromUtf16(text))); }

  LexiconPaths paths() const {
    return {folder.file("Data/Base1.lxd"), folder.file("Data/Base2.lxd"), folder.file("Data/Base3.lxd"),
            folder.file("Data/Base4.lxd"), folder.file("Data/Base5.lxd"), {}};
  }

  DataFilesFolder folder;
};

TEST_F(AwkwardLexicons, EveryWordTheIndexOffersItsLookUpFinds) {
  Suggestions s(paths());
  ASSERT_TRUE(builtOnce(s));
  for (Page page : kPages) {
    EXPECT_GT(s.indexes()->of(page).size(), 0u) << int(page);
    EXPECT_EQ(wordsNotFound(s, page, paths(), 1), QStringList()) << "page " << int(page);
  }
  // What the index holds, as the look-ups read the files.
  QStringList characters;
  for (const auto& row : s.find(Page::Character, QStringLiteral("hao"))) characters << row.word;
  EXPECT_EQ(characters, QStringList{QStringLiteral("好")});
  EXPECT_EQ(s.find(Page::Word, QStringLiteral("zhongguo")).at(0).word, QStringLiteral("中国\u3000"));
  EXPECT_TRUE(s.find(Page::ChineseEnglish, QStringLiteral("外")).empty());  // another section
  EXPECT_TRUE(s.find(Page::ChineseEnglish, QStringLiteral("空")).empty());  // nothing to show
  EXPECT_EQ(s.find(Page::ChineseEnglish, QStringLiteral("tab")).size(), 1u);  // one key, either case
  EXPECT_EQ(s.find(Page::English, QStringLiteral("app")).size(), 1u);
}

// The lexicons of the runtime folder, when `make data` has built them.
class ShippedLexicons : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(paths.words) || !QFile::exists(paths.dictionary))
      GTEST_SKIP() << "no lexicons in " SUITE_RUNTIME_DIR "/Data: run `make data` to test the shipped lexicons";
  }
  const QString folder = QStringLiteral(SUITE_RUNTIME_DIR "/Data/");
  const LexiconPaths paths{folder + "Base1.lxd", folder + "Base2.lxd", folder + "Base3.lxd",
                           folder + "Base4.lxd", folder + "Base5.lxd", folder + "Frequency.lxd"};
};

TEST_F(ShippedLexicons, EveryWordTheIndexOffersItsLookUpFinds) {
  Suggestions s(paths);
  ASSERT_TRUE(builtOnce(s));
  for (Page page : kPages) {
    const std::size_t size = s.indexes()->of(page).size();
    ASSERT_GT(size, 0u) << int(page);
    // A spread of a dozen words of each page: a look-up reads its whole file.
    EXPECT_EQ(wordsNotFound(s, page, paths, std::max<std::size_t>(size / 12, 1)), QStringList()) << "page " << int(page);
  }
}

TEST_F(ShippedLexicons, EverydayWordsComeFirst) {
  if (!QFile::exists(paths.frequency)) GTEST_SKIP() << "no Frequency.lxd: run `make data`";
  const auto table = everydayWords(QStringLiteral(SUITE_SOURCE_DIR "/tests/dictionary/data/everyday-words.tsv"));
  ASSERT_GE(table.size(), 150u);
  Suggestions s(paths);
  ASSERT_TRUE(builtOnce(s));
  const EverydayFigure figure = rankEverydayWords(s, table);
  std::printf("everyday words: %d of %d first (%.1f %%), %d within the first three (%.1f %%)\n", figure.first,
              figure.words, figure.firstShare(), figure.inFirstThree, figure.firstThreeShare());
  for (const QString& miss : figure.misses) std::printf("  not first: %s\n", qPrintable(miss));
  EXPECT_GE(figure.firstShare(), 95.0);
  EXPECT_EQ(figure.inFirstThree, figure.words);
}

}  // namespace
