// SPDX-License-Identifier: MIT
// The history and the word list in the dictionary's window, on the runtime folder's lexicons:
// - a history step (Alt+Left or Alt+Right, from the key to the window drawn again) against a new
//   search of the same word on the same page (the button pressed, the window drawn);
// - the home page with a word list of 10,000 entries (the files read, the page made, laid out
//   and drawn) against the home page alone;
// - the two exports of that list, written to disk, against saving the list itself.
// Medians of the runs with the load average; the window runs offscreen.
//   bench_learner [runs [runtime folder]]  (by default the build's, after `make data`)
#include "BenchFigures.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/SearchPages.h"
#include "dictionary/frmMain.h"
#include "dictionary/history/HomePageLists.h"
#include "dictionary/learning/HskLevels.h"
#include "dictionary/history/LearnerMemory.h"
#include "dictionary/history/UserStateFile.h"
#include "dictionary/history/WordList.h"
#include "dictionary/history/WordListExport.h"
#include "platform/App.h"
#include "platform/FileSystem.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

double msOf(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.nsecsElapsed() / 1e6;
}

template <typename T>
T& control(Tavrel::frmMain& window, const char* name) {
  return *window.controls().find<T>(QString::fromLatin1(name));
}

Tavrel::history::WordList tenThousandWords() {
  Tavrel::history::WordList words;
  for (int i = 0; i < 10000; ++i)
    words.add({QStringLiteral("词语%1").arg(i), QStringLiteral("cí yǔ %1").arg(i),
               QStringLiteral("word, expression; a meaning long enough to wrap now and then %1").arg(i)});
  return words;
}

void print(const char* what, const std::vector<double>& ours, const std::vector<double>& reference, const char* goal) {
  const double o = bench::median(ours), r = bench::median(reference);
  std::printf("%-34s %8.2f ms  reference %8.2f ms  ratio %5.2f  (%s)\n", what, o, r, r > 0 ? o / r : 0, goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_RUNTIME_DIR);
  if (!QFile::exists(folder + "/Data/Base4.lxd")) {
    std::fprintf(stderr, "no lexicons in %s (make data)\n", qPrintable(folder));
    return 1;
  }
  platform::app::setIdentity(QStringLiteral("Tavrel"), QStringLiteral("Tavrel Suite"));
  platform::app::setPath(folder);
  platform::testing::ScriptedMessageBoxes boxes;

  Tavrel::frmMain window;
  window.Show();
  QApplication::setActiveWindow(window.form().widget());
  QWidget* drawn = window.form().widget();
  control<ctlAeroTab>(window, "tabFrame").setActiveTab(4);
  auto& box = control<platform::TextBox>(window, "txtSearchCE");
  auto& button = control<ctlAButton>(window, "cmdSearchCE");
  const auto search = [&](const QString& word) {
    box.setText(word);
    Tavrel::pressSearchButton(button);
    drawn->repaint();
  };
  search(QStringLiteral("学习"));
  search(QStringLiteral("电脑"));
  box.widget()->setFocus();
  QApplication::processEvents();

  std::vector<double> stepMs, searchMs;
  for (int run = 0; run < runs; ++run) {
    const Qt::Key key = run % 2 == 0 ? Qt::Key_Left : Qt::Key_Right;
    stepMs.push_back(msOf([&] {
      QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
      drawn->repaint();
    }));
    searchMs.push_back(msOf([&] { search(run % 2 == 0 ? QStringLiteral("学习") : QStringLiteral("电脑")); }));
    window.learnerMemory().stepBack();  // the search above was recorded: back to the two steps
  }

  // The word list of 10,000 entries on the home page, as the window shows it after its first paint.
  const Tavrel::history::WordList words = tenThousandWords();
  // The export tags each note with the word's level, as the window does, from the built data.
  const Tavrel::learning::HskLevels levels(QStringLiteral(SUITE_RUNTIME_DIR "/Data/Levels.lxd"));
  const auto levelTag = [&levels](const QString& word) { return Tavrel::learning::levelTag(levels, word); };
  const Tavrel::history::UserStateFile wordFile(QStringLiteral("word-list.txt"));
  wordFile.save(words.toBytes());
  control<ctlAeroTab>(window, "tabFrame").setActiveTab(0);
  auto& home = control<platform::BrowserPane>(window, "bwsIndex");
  const QString location = home.LocationURL();
  home.Navigate(location);  // the page's own HTML, without the recent look-ups made above
  const QString homeSource = home.PageSource();
  std::vector<double> homeMs, plainHomeMs, ankiMs, csvMs, saveMs;
  for (int run = 0; run < std::max(3, runs / 4); ++run) {
    homeMs.push_back(msOf([&] {
      Tavrel::history::UserStateFile file(QStringLiteral("word-list.txt"));
      const auto loaded = file.load([](const QByteArray& b) { return Tavrel::history::WordList::fromBytes(b).has_value(); });
      const auto list = Tavrel::history::WordList::fromBytes(loaded.bytes);
      home.ShowPage(location, Tavrel::history::homePageWithLists(homeSource, {}, list->entries()));
      drawn->repaint();
    }));
    plainHomeMs.push_back(msOf([&] {
      home.ShowPage(location, homeSource);
      drawn->repaint();
    }));
    const QString out = dataHome.filePath(QStringLiteral("export"));
    ankiMs.push_back(msOf([&] {
      platform::writeWholeFile(out, Tavrel::history::ankiNotes(words.entries(), levelTag));
    }));
    csvMs.push_back(msOf([&] { platform::writeWholeFile(out, Tavrel::history::csvTable(words.entries())); }));
    saveMs.push_back(msOf([&] { wordFile.save(words.toBytes()); }));
  }

  std::printf("load average %.2f, %d runs\n", bench::loadAverage(), runs);
  print("history step (key to drawn)", stepMs, searchMs, "goal <= 16 ms; reference: a new search");
  print("home page, 10,000 words", homeMs, plainHomeMs, "goal <= 100 ms; reference: the page alone");
  print("export to Anki, 10,000 words", ankiMs, saveMs, "goal <= 200 ms; reference: saving the list");
  print("export to CSV, 10,000 words", csvMs, saveMs, "goal <= 200 ms; reference: saving the list");
  return 0;
}
