// SPDX-License-Identifier: MIT
// Suggestions on a small lexicon of each kind: typed inputs against the word they must bring
// first, the index built again after a file changes, and the list under the word box used with
// the keyboard alone.
#include "DataFilesFixture.h"
#include "LexiconFiles.h"
#include "WindowControls.h"

#include "controls/button/ctlAButton.h"
#include "dictionary/frmMain.h"
#include "dictionary/suggest/PageSuggestions.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/Events.h"
#include "platform/controls/ListView.h"
#include "platform/controls/SuggestionPopup.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace suite::test;
using Tavrel::suggest::Page;
using Tavrel::suggest::Suggestions;

// Long enough for a loaded machine; the tests wait for conditions and go on as soon as they hold.
constexpr int kPatienceMs = 20000;

// Records in no order of use: the ranking must come from the entries themselves.
QByteArray wordLexicon() {
  return wordRecord("电能", "electrical energy", "diàn néng") + wordRecord("电脑病毒", "computer virus", "diàn nǎo bìng dú") +
         wordRecord("电脑", "computer; CL:台[tái]", "diàn nǎo") + wordRecord("电话", "telephone", "diàn huà") +
         wordRecord("先", "early; prior", "xiān") + wordRecord("西安", "Xi'an, capital of Shaanxi", "Xī ān") +
         wordRecord("画蛇添足", "to ruin the effect by adding sth superfluous", "huà shé tiān zú") +
         wordRecord("女儿", "daughter", "nǚ ér") + wordRecord("绿色", "green", "lǜ sè") +
         wordRecord("点", "point; dot", "diǎn") + wordRecord("电", "electricity", "diàn") +
         wordRecord("典", "canon", "diǎn") + wordRecord("靛", "indigo", "diàn") +
         wordRecord("行", "[háng] row; line [xíng] to walk", "háng / xíng") + wordRecord("银行", "bank", "yín háng");
}

class SuggestionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    write("Data\\Base1.lxd", u"靛=16|5|青|gegp|diàn\r\n电=5|5|田|jnv|diàn\r\n中=4|1|丨|khk|zhōng,zhòng\r\n"
                             u"绿=11|3|纟|xviy|lǜ,lù\r\n坏=7|3|土|fgiy\r\n"
                             u"事=8|1|亅|gkvh|shì\r\n丂=;2|1|一|gnv|kǎo\r\n");
    write("Data\\Base2.lxd", wordLexicon());
    write("Data\\Base3.lxd", englishRecord("application", "", "n. 应用, 申请", "") + englishRecord("apple", "'æpl", "n. 苹果, 苹果树, 家伙", "") +
                                 englishRecord("go", "gou", "v. 去, 走, 离开\\n. 尝试", "") +
                                 englishRecord("went", "went", "went: go 的过去式\\v. 去, 走", ""));
    write("Data\\Base4.lxd", u"[Dictionary]\r\n你们=[nǐ men] you (plural)\r\n你好=[nǐ hǎo] hello; hi|[nǐ hǎo] how do you do\r\n");
    write("Data\\Base5.lxd", explanationRecord(QStringLiteral("电"), QStringLiteral("电：闪电。")));
  }

  void write(const char* relative, const QByteArray& bytes) { folder.dir().write(QString::fromLatin1(relative), bytes); }
  void write(const char* relative, const char16_t* text) { write(relative, platform::toAnsi(QString::fromUtf16(text))); }

  Tavrel::suggest::LexiconPaths paths() const {
    return {folder.file("Data/Base1.lxd"), folder.file("Data/Base2.lxd"), folder.file("Data/Base3.lxd"),
            folder.file("Data/Base4.lxd"), folder.file("Data/Base5.lxd"), folder.file("Data/Frequency.lxd")};
  }

  // Waits for the indexes to be built `builds` times.
  static bool built(const Suggestions& s, int builds = 1) {
    return QTest::qWaitFor([&] { return s.builds() >= builds; }, kPatienceMs);
  }

  QStringList words(Suggestions& s, Page page, const QString& typed) {
    QStringList found;
    for (const auto& row : s.find(page, typed)) found << row.word;
    return found;
  }

  DataFilesFolder folder;
};

struct TypedCase {
  const char* typed;
  Page page;
  const char* first;  // the word that must come first
};

TEST_F(SuggestionFiles, TypedTextBringsTheWordFirst) {
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  const TypedCase cases[] = {
      {"diannao", Page::Word, "电脑"},           // toneless
      {"DianNao", Page::Word, "电脑"},           // any case
      {"dian4nao3", Page::Word, "电脑"},         // tone digits on every syllable
      {"dian4nao", Page::Word, "电脑"},          // on some
      {"diannao3", Page::Word, "电脑"},
      {"diànnǎo", Page::Word, "电脑"},           // tone marks
      {"dia\u0300nna\u030Co", Page::Word, "电脑"},  // marks typed as combining characters
      {"dian nao", Page::Word, "电脑"},          // blanks and apostrophes
      {"dian'nao", Page::Word, "电脑"},
      {"dn", Page::Word, "电脑"},                // initials: the more common of 电脑 and 电能
      {"hstz", Page::Word, "画蛇添足"},
      {"huasheTZ", Page::Word, "画蛇添足"},      // mixed: whole syllables, then initials
      {"dian4n", Page::Word, "电脑"},            // mixed: a digit, then an unfinished syllable
      {"diannaob", Page::Word, "电脑病毒"},
      {"nv3er2", Page::Word, "女儿"},            // v, u: and ü for ü
      {"nu:er", Page::Word, "女儿"},
      {"nüer", Page::Word, "女儿"},
      {"lvse", Page::Word, "绿色"},
      {"xi'an", Page::Word, "西安"},             // the apostrophe ends a syllable: not 先
      {"xing", Page::Word, "行"},                // any reading of a word
      {"dian", Page::Word, "电"},                // a whole syllable: the common character first
      {"电", Page::Word, "电"},                  // Chinese: the written form begins with it
      {"电话", Page::Word, "电话"},
      {"zhong", Page::Character, "中"},          // characters by pinyin
      {"lu4", Page::Character, "绿"},            // by a reading that is not the first
      {"dian", Page::Character, "电"},           // GB 2312's first level before its second
      {"shi", Page::Character, "事"},            // a field whose code-page bytes hold the byte of "|" (亅)
      {"app", Page::English, "apple"},           // English: the beginning, the word of more senses first
      {"APPL", Page::English, "apple"},
      {"went", Page::English, "go"},             // an inflected form leads to its word
      {"nihao", Page::ChineseEnglish, "你好"},   // Chinese-to-English keys by pinyin
      {"你", Page::ChineseEnglish, "你们"},
  };
  for (const TypedCase& c : cases) {
    const QStringList found = words(s, c.page, QString::fromUtf8(c.typed));
    EXPECT_EQ(found.value(0), QString::fromUtf8(c.first)) << c.typed << " gave " << found.join(u' ').toStdString();
  }
}

TEST_F(SuggestionFiles, TonesAndSyllablesThatDoNotFitFindNothing) {
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  const QStringList notComputer = words(s, Page::Word, QStringLiteral("dian3nao3"));
  EXPECT_FALSE(notComputer.contains(QStringLiteral("电脑"))) << notComputer.join(u' ').toStdString();
  EXPECT_TRUE(words(s, Page::Word, QStringLiteral("xian3")).isEmpty());
  EXPECT_FALSE(words(s, Page::Word, QStringLiteral("xi'an")).contains(QStringLiteral("先")));
  EXPECT_TRUE(words(s, Page::Word, QStringLiteral("diannaobingduq")).isEmpty());
  // A character whose line does not give five fields is not suggested: the look-up would not find it.
  EXPECT_TRUE(words(s, Page::Character, QStringLiteral("坏")).isEmpty());
  // Nor one whose fields begin with ";": the look-up takes them for a comment.
  EXPECT_TRUE(words(s, Page::Character, QStringLiteral("kao")).isEmpty());
  EXPECT_TRUE(words(s, Page::Word, QStringLiteral("   ")).isEmpty());
}

TEST_F(SuggestionFiles, RowsShowReadingAndGlossFromTheFile) {
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  const auto word = s.find(Page::Word, QStringLiteral("diannao"));
  ASSERT_FALSE(word.empty());
  EXPECT_EQ(word[0].reading, QStringLiteral("diàn nǎo"));
  EXPECT_EQ(word[0].gloss, QStringLiteral("computer"));
  const auto form = s.find(Page::English, QStringLiteral("went"));
  ASSERT_FALSE(form.empty());
  EXPECT_EQ(form[0].gloss, QStringLiteral("went: go 的过去式"));
  const auto key = s.find(Page::ChineseEnglish, QStringLiteral("nihao"));
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(key[0].reading, QStringLiteral("nǐ hǎo / nǐ hǎo"));
  EXPECT_EQ(key[0].gloss, QStringLiteral("hello"));
  const auto character = s.find(Page::Character, QStringLiteral("lv"));
  ASSERT_FALSE(character.empty());
  EXPECT_EQ(character[0].reading, QStringLiteral("lǜ, lù"));
}

TEST_F(SuggestionFiles, AtMostFiftyRows) {
  QByteArray many;
  for (int i = 0; i < 70; ++i) many += wordRecord(FieldText(QStringLiteral("电%1").arg(i)), "x", "diàn");
  write("Data\\Base2.lxd", many);
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  EXPECT_EQ(s.find(Page::Word, QStringLiteral("dian")).size(), 50u);
}

TEST_F(SuggestionFiles, NothingBeforeTheIndexAndANewIndexAfterAFileChanges) {
  Suggestions s(paths());
  EXPECT_TRUE(s.find(Page::Word, QStringLiteral("diannao")).empty());  // starts the build
  ASSERT_TRUE(built(s));
  EXPECT_EQ(words(s, Page::Word, QStringLiteral("diannao")).value(0), QStringLiteral("电脑"));

  // The same size, another word: the time tells the change.
  QByteArray changed = wordLexicon();
  changed.replace(platform::toAnsi(u"电脑病毒"), platform::toAnsi(u"电闹子子"));
  ASSERT_EQ(changed.size(), wordLexicon().size());
  write("Data\\Base2.lxd", changed);
  QFile file(folder.file("Data/Base2.lxd"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
  file.close();

  EXPECT_EQ(words(s, Page::Word, QStringLiteral("电脑病")).value(0), QStringLiteral("电脑病毒"));  // notices the change
  ASSERT_TRUE(built(s, 2));
  EXPECT_TRUE(words(s, Page::Word, QStringLiteral("电脑病")).isEmpty());
  EXPECT_EQ(words(s, Page::Word, QStringLiteral("diannaob")).value(0), QStringLiteral("电闹子子"));
}

TEST_F(SuggestionFiles, MissingFilesGiveNoSuggestions) {
  folder.remove("Data\\Base2.lxd");
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  EXPECT_TRUE(s.find(Page::Word, QStringLiteral("diannao")).empty());
  EXPECT_EQ(words(s, Page::ChineseEnglish, QStringLiteral("nihao")).value(0), QStringLiteral("你好"));
}

// A file swapped for a copy of the same size and times (as `cp -p` makes) is another file.
TEST_F(SuggestionFiles, AFileSwappedForOneOfTheSameSizeAndTimesIsNoticed) {
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  const QString lexicon = folder.file("Data/Base2.lxd");
  QByteArray changed = wordLexicon();
  changed.replace(platform::toAnsi(u"电脑病毒"), platform::toAnsi(u"电闹子子"));
  const QString copy = folder.dir().write(QStringLiteral("Data/copy.lxd"), changed);
  struct stat original {};
  ASSERT_EQ(::stat(QFile::encodeName(lexicon).constData(), &original), 0);
  const timespec times[2] = {original.st_atim, original.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
  ASSERT_TRUE(QFile::remove(lexicon));
  ASSERT_TRUE(QFile::rename(copy, lexicon));
  struct stat swapped {};
  ASSERT_EQ(::stat(QFile::encodeName(lexicon).constData(), &swapped), 0);
  ASSERT_EQ(swapped.st_size, original.st_size);
  ASSERT_EQ(swapped.st_mtim.tv_nsec, original.st_mtim.tv_nsec);

  s.refresh();
  ASSERT_TRUE(built(s, 2));
  EXPECT_EQ(words(s, Page::Word, QStringLiteral("diannaob")).value(0), QStringLiteral("电闹子子"));
}

// Ranking with a frequency list: a small one that says which of two readings-alike words is used
// more, whatever the lexicon's own order and traits.
class RankedSuggestions : public SuggestionFiles {
 protected:
  void SetUp() override {
    SuggestionFiles::SetUp();
    write("Data\\Base2.lxd",
          wordRecord("泄泻", "diarrhea", "xiè xiè") + wordRecord("谢谢", "to thank; thanks", "xiè xie") +
              wordRecord("学校", "school", "xué xiào") + wordRecord("学习", "to learn; to study", "xué xí") +
              wordRecord("飞机杯", "masturbation cup (sex toy for men)", "fēi jī bēi") +
              wordRecord("飞机场", "airport", "fēi jī chǎng") + wordRecord("飞机", "airplane", "fēi jī") +
              wordRecord("皓齿", "white teeth", "hào chǐ") + wordRecord("好吃", "tasty; delicious", "hǎo chī"));
    write("Data\\Base3.lxd", englishRecord("dictate", "", "v. 口述", "") + englishRecord("dictionary", "", "n. 字典", "") +
                                 englishRecord("diction", "", "n. 措辞, 用语, 发音", ""));
    writeFrequency({{"学校", 37000}, {"学习", 32000}, {"谢谢", 48000}, {"泄泻", 560}, {"飞机", 8500},
                    {"飞机杯", 900000}, {"飞机场", 300}, {"好吃", 4600}, {"皓齿", 540}, {"dictionary", 20000},
                    {"dictate", 9000}, {"diction", 2000}});
  }
  // Lines sorted by their bytes, as the data build writes them.
  void writeFrequency(std::map<QByteArray, int> weights) {
    std::map<QByteArray, int> byBytes;
    for (const auto& [word, weight] : weights) byBytes[platform::toAnsi(QString::fromUtf8(word))] = weight;
    QByteArray file;
    for (const auto& [word, weight] : byBytes) file += word + '\t' + QByteArray::number(weight) + "\r\n";
    write("Data\\Frequency.lxd", file);
  }
};

TEST_F(RankedSuggestions, TheMoreUsedWordComesFirst) {
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  const TypedCase cases[] = {
      {"xiexie", Page::Word, "谢谢"},    // by the list, against the lexicon's order
      {"haochi", Page::Word, "好吃"},
      {"xuexi", Page::Word, "学习"},     // each syllable typed in full: not 学校, used more, typed unfinished
      {"xuexia", Page::Word, "学校"},
      {"xx", Page::Word, "谢谢"},        // by initials, the list decides
      {"feiji", Page::Word, "飞机"},
      {"dict", Page::English, "dictionary"},
  };
  for (const TypedCase& c : cases) {
    const QStringList found = words(s, c.page, QString::fromUtf8(c.typed));
    EXPECT_EQ(found.value(0), QString::fromUtf8(c.first)) << c.typed << " gave " << found.join(u' ').toStdString();
  }
}

// An entry that the lexicon marks as sexual comes only when typed in full, however used it is.
TEST_F(RankedSuggestions, AnExplicitEntryComesOnlyWhenTypedInFull) {
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  for (const char* typed : {"feiji", "feij", "fjb", "feijib", "飞机", "fei ji"})
    EXPECT_FALSE(words(s, Page::Word, QString::fromUtf8(typed)).contains(QStringLiteral("飞机杯"))) << typed;
  for (const char* typed : {"feijibei", "fei1ji1bei1", "飞机杯"})
    EXPECT_EQ(words(s, Page::Word, QString::fromUtf8(typed)).value(0), QStringLiteral("飞机杯")) << typed;
}

// Without the list, the suggestions are all there, ranked by the lexicon alone.
TEST_F(RankedSuggestions, AMissingFrequencyListOnlyLosesTheRanking) {
  folder.remove("Data\\Frequency.lxd");
  Suggestions s(paths());
  s.refresh();
  ASSERT_TRUE(built(s));
  const QStringList both = words(s, Page::Word, QStringLiteral("xiexie"));
  EXPECT_EQ(QSet<QString>(both.begin(), both.end()), (QSet<QString>{QStringLiteral("谢谢"), QStringLiteral("泄泻")}));
  EXPECT_EQ(words(s, Page::English, QStringLiteral("dictio")).size(), 2);
}

// The main window, with the word box's list used by keyboard alone.
class SuggestionWindow : public SuggestionFiles {
 protected:
  void SetUp() override {
    SuggestionFiles::SetUp();
    for (const char* page : {"HTML\\Index.htm", "HTML\\About.htm", "HTML\\English.htm", "HTML\\CE.htm"})
      write(page, QByteArray("<p>page</p>"));
    platform::app::setIdentity(QStringLiteral("Tavrel"), QStringLiteral("Tavrel Suite"));
    platform::app::setPath(folder.path());
    window = std::make_unique<Tavrel::frmMain>();
    window->Show();
    ASSERT_TRUE(built(window->suggestions().suggestions()));
  }
  void TearDown() override { window.reset(); }

  template <typename T>
  T& control(const char* name) const { return suite::test::windowControl<T>(*window, name); }
  // Puts the focus into a box as a keyboard user does, the window active.
  QWidget* focus(const char* box) {
    QWidget* edit = control<platform::TextBox>(box).widget();
    window->form().widget()->activateWindow();
    QApplication::setActiveWindow(window->form().widget());
    edit->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    return edit;
  }

  platform::testing::ScriptedMessageBoxes boxes;
  std::unique_ptr<Tavrel::frmMain> window;
};

TEST_F(SuggestionWindow, DownAndEnterLookUpTheFirstSuggestion) {
  QWidget* edit = focus("txtSearchLexicon");
  platform::SuggestionPopup& list = *window->suggestions().popup(Page::Word);
  QTest::keyClicks(edit, QStringLiteral("diannao"));
  ASSERT_TRUE(list.isOpen());
  EXPECT_EQ(list.rowText(0), QStringLiteral("电脑 diàn nǎo computer"));
  EXPECT_EQ(list.currentRow(), 0);  // pinyin: the first row is current at once
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(list.currentRow(), 0);
  // A screen reader finds the list by its name, its rows as text.
  QWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QStringLiteral("输入建议")) shown = w;
  ASSERT_NE(shown, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown->findChild<QAbstractItemView*>());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("输入建议"));
  ASSERT_NE(accessible->tableInterface(), nullptr);
  EXPECT_EQ(accessible->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("电脑"));
  QTest::keyClick(edit, Qt::Key_Return);

  EXPECT_FALSE(list.isOpen());
  EXPECT_EQ(control<platform::TextBox>("txtSearchLexicon").Text(), QStringLiteral("电脑"));
  platform::ListView& rows = control<platform::ListView>("lvwLexiconResult");
  ASSERT_EQ(rows.ListItems().Count(), 1);
  EXPECT_NE(rows.ListItems().Find(QStringLiteral("电脑")), nullptr);
  EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SuggestionWindow, EscapeClosesAndTypingOpensAgain) {
  QWidget* edit = focus("txtSearchLexicon");
  platform::SuggestionPopup& list = *window->suggestions().popup(Page::Word);
  QTest::keyClicks(edit, QStringLiteral("dn"));
  ASSERT_TRUE(list.isOpen());
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(list.isOpen());
  EXPECT_EQ(control<platform::TextBox>("txtSearchLexicon").Text(), QStringLiteral("dn"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_TRUE(list.isOpen());  // typing again opens it again
  EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(SuggestionWindow, AFullCharacterBoxTypesOnIntoTheList) {
  QWidget* edit = focus("txtSearchText");
  platform::SuggestionPopup& list = *window->suggestions().popup(Page::Character);
  QTest::keyClicks(edit, QStringLiteral("lv4"));
  EXPECT_EQ(control<platform::TextBox>("txtSearchText").Text(), QStringLiteral("l"));  // the box holds one character
  EXPECT_EQ(list.query(), QStringLiteral("lv4"));
  QTest::keyClick(edit, Qt::Key_X);  // leads to no suggestion: refused, as the full box refuses it
  EXPECT_EQ(list.query(), QStringLiteral("lv4"));
  ASSERT_TRUE(list.isOpen());
  EXPECT_EQ(list.rowText(0), QStringLiteral("绿 lǜ, lù"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(list.query(), QStringLiteral("lv"));
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_EQ(control<platform::TextBox>("txtSearchText").Text(), QStringLiteral("绿"));
  EXPECT_EQ(control<platform::ListView>("lvwSearchResult").ListItems().Count(), 1);
}

}  // namespace
