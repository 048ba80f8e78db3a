// SPDX-License-Identifier: MIT
// The look-ups from program, data, home and temporary folders whose names lie outside code page
// 936 or hold a blank: file names are the platform's own and never pass through the code page.
#include "LexiconFiles.h"
#include "LookupPages.h"

#include "dictionary/CharacterLookup.h"
#include "dictionary/ChineseEnglishLookup.h"
#include "dictionary/EnglishLookup.h"
#include "dictionary/WordLookup.h"
#include "dictionary/mdlChecksum.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace Tavrel;
using suite::test::englishRecord;
using suite::test::EnvironmentSetting;
using suite::test::TempDir;
using suite::test::wordRecord;

// Each parameter is a folder name. It appears twice in every path the test builds, as a parent
// folder and inside a blank-holding subfolder name, so both levels carry it.
class FolderNames : public ::testing::TestWithParam<const char16_t*> {
 protected:
  void SetUp() override {
    const QString name = QString::fromUtf16(GetParam());
    programFolder_ = name + "/program " + name;
    program_ = root_.mkdir(programFolder_);
    // Placeholders come first so the lexicons and templates written next overwrite theirs. In the
    // other order the records would be lost to "x".
    for (const QString& relative : mdlChecksum::DataFiles()) write(relative, "x");
    write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n"));
    write("Data\\Base2.lxd", wordRecord("一心一意", "whole-hearted", "yī xīn yī yì"));
    write("Data\\Base3.lxd", englishRecord("apple", "n.", "苹果", "fruit"));
    write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=hello|hi\r\n"));
    write("HTML\\English.htm", "<p>%1</p><p>%2</p><pre>%3</pre><p>%4</p>");
    write("HTML\\CE.htm", "<h1>%1</h1><pre>%2</pre>");
    // The runtime folder carries the same name. It is limited to its owner (0700) because it is
    // then given as XDG_RUNTIME_DIR.
    runtime_ = root_.mkdir(name + "/run " + name);
    ::chmod(QFile::encodeName(runtime_).constData(), 0700);
    // The look-ups find their data through this path. TearDown empties it so no later test runs
    // against a deleted folder.
    platform::app::setPath(program_);
  }
  void TearDown() override { platform::app::setPath({}); }

  // The relative path keeps its backslashes as given. Only the join to the program folder uses
  // '/'.
  void write(const QString& relative, const QByteArray& bytes) { root_.write(programFolder_ + '/' + relative, bytes); }
  // The English and Chinese-English look-ups write their result page here, named after the word.
  QString resultFile(const QString& word) const { return runtime_ + "/tavrel-suite/" + word; }

  TempDir root_;
  QString programFolder_;  // inside root_
  QString program_;
  QString runtime_;
  // Records message boxes instead of showing them. The test turns each recorded box into a failure
  // carrying its text.
  platform::testing::ScriptedMessageBoxes boxes_;
};

TEST_P(FolderNames, EveryLookUpFindsItsEntry) {
  const QString name = QString::fromUtf16(GetParam());
  EnvironmentSetting runtime("XDG_RUNTIME_DIR", runtime_);
  EnvironmentSetting home("HOME", root_.mkdir(name + "/home"));

  suite::test::LookupPages pages;
  pages.searchText.setText(QStringLiteral("中"));
  pages.searchLexicon.setText(QStringLiteral("一心一意"));
  pages.englishSearch.setText("apple");
  pages.searchCE.setText(QStringLiteral("你好"));
  // The click handlers are called straight on the pages, one look-up per page. The result checks
  // follow only after all four have run.
  cmdSearchText_Click(pages.characterPage);
  cmdSearchLexicon_Click(pages.wordPage);
  cmdSearchEnglish_Click(pages.englishPage);
  cmdSearchCE_Click(pages.cePage);

  for (const platform::MessageBoxRequest& box : boxes_.shown()) ADD_FAILURE() << box.text.toStdString();
  EXPECT_EQ(pages.searchResult.ListItems().Count(), 1);
  EXPECT_EQ(pages.lexiconResult.ListItems().Count(), 1);
  EXPECT_TRUE(QFile::exists(resultFile("apple")));
  EXPECT_TRUE(pages.englishResult.PageText().startsWith("apple")) << pages.englishResult.PageText().toStdString();
  EXPECT_TRUE(QFile::exists(resultFile(QStringLiteral("你好"))));
  EXPECT_TRUE(pages.ceResult.PageText().startsWith(QStringLiteral("你好"))) << pages.ceResult.PageText().toStdString();
}

// Two names hold characters outside code page 936 and one holds only ASCII with a blank.
INSTANTIATE_TEST_SUITE_P(OutsideTheCodePage, FolderNames, ::testing::Values(u"jörg", u"用户 ü", u"with blank"));

}  // namespace
