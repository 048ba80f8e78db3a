// SPDX-License-Identifier: MIT
// Opening a character card: from the request to the first frame of its stroke order drawn, the
// card's data read on the way (the character's record found through the index of "Cards.lxd",
// its line of the character file), against a bare Qt window of the same size showing the
// character in a label, measured the same way in the same run. Each run opens a new card window,
// as the first card in a new program does, for a character of its own; the medians of the runs
// are printed with the load average.
//   bench_character_card [runs [runtime folder]]  (by default the build's, after `make data`)
#include "BenchFigures.h"

#include "dictionary/cards/frmCharacterCard.h"
#include "platform/controls/StrokeOrderView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kWidth = 608, kHeight = 480;  // the card's client area, 9120 x 7200 twips
const QStringList kCharacters = {"永", "我", "爱", "學", "龍", "為", "的", "中", "國", "書", "飛"};

// The time from `start` to the first paint of `widget`, once its window is shown.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* widget, const QElapsedTimer& start) : start_(start) { widget->installEventFilter(this); }
  double ms = -1;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && ms < 0) ms = start_.nsecsElapsed() / 1e6;
    return false;
  }

 private:
  const QElapsedTimer& start_;
};

template <typename Painted>
void waitForPaint(const Painted& painted) {
  for (int i = 0; i < 1000 && painted.ms < 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_RUNTIME_DIR);
  const QString cards = folder + "/Data/Cards.lxd", characters = folder + "/Data/Base1.lxd";
  if (!QFile::exists(cards) || !QFile::exists(characters)) {
    std::fprintf(stderr, "no card data %s (make data)\n", qPrintable(cards));
    return 1;
  }

  std::vector<double> cardMs, bareMs;
  int strokes = 0;
  for (int run = 0; run < runs; ++run) {
    const QString character = kCharacters[run % kCharacters.size()];
    QElapsedTimer timer;
    {
      timer.start();
      Tavrel::frmCharacterCard card(characters, cards);
      card.showCharacter(character);
      auto* view = card.controls()->find<platform::StrokeOrderView>(QStringLiteral("strokeOrder"));
      FirstPaint painted(view->widget(), timer);
      waitForPaint(painted);
      cardMs.push_back(painted.ms);
      strokes += card.animation().strokeCount();
    }
    QApplication::processEvents();
    {
      timer.start();
      QWidget window;
      window.setFixedSize(kWidth, kHeight);
      auto* label = new QLabel(character, &window);
      FirstPaint painted(label, timer);
      window.show();
      waitForPaint(painted);
      bareMs.push_back(painted.ms);
    }
    QApplication::processEvents();
  }
  const double card = bench::median(cardMs), bare = bench::median(bareMs);
  std::printf("character card: %d runs over %lld characters (%d strokes in all), load %.2f\n", runs,
              static_cast<long long>(std::min<qsizetype>(runs, kCharacters.size())), strokes, bench::loadAverage());
  std::printf("  open to first frame drawn: median %.1f ms (goal 50 ms); bare window with the character %.1f ms; ratio %.2f\n",
              card, bare, bare > 0 ? card / bare : 0);
  return 0;
}
