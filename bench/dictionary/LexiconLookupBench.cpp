// Generates the five lexicons at their real size, then times a look-up that finds nothing (a
// full scan) in each through the code the search handlers use, next to `grep -c -F` of the same
// word over the same file in the same run. Prints the median of several runs and the ratios.
// Goals: record files at most 1.0 x grep; character and Chinese-to-English look-ups at most 2 ms.
#include "dictionary/Lexicon.h"
#include "dictionary/LexiconLayout.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace Tavrel::lexicon;

constexpr int kRuns = 7;

QRandomGenerator rng(20240601);

// A random character of the first level of GB 2312 (B0A1 to D7F9), as code-page bytes.
QByteArray randomHanzi() {
  const char pair[2] = {char(0xB0 + rng.bounded(0x28)), char(0xA1 + rng.bounded(0x5E))};
  return QByteArray(pair, 2);
}

QByteArray randomHanziText(int count) {
  QByteArray text;
  for (int i = 0; i < count; ++i) text += randomHanzi();
  return text;
}

QByteArray randomLatin(int count) {
  QByteArray text;
  for (int i = 0; i < count; ++i) text += char('a' + rng.bounded(26));
  return text;
}

void putInt32(char* at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = char(u >> (8 * i) & 0xFF);
}

// Writes a text field; its length in characters is counted from the code-page bytes.
void putText(QByteArray& record, TextField field, const QByteArray& bytes) {
  const QByteArray cut = bytes.left(field.size);
  std::memcpy(record.data() + field.offset, cut.constData(), cut.size());
  putInt32(record.data() + field.lengthOffset(), static_cast<std::int32_t>(platform::fromAnsi(cut).size()));
}

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::exit(1);
  return path;
}

QByteArray base1(int lines) {
  QByteArray text;
  for (int i = 0; i < lines; ++i)
    text += randomHanzi() + "=" + QByteArray::number(1 + rng.bounded(30)) + "|" + QByteArray::number(1 + rng.bounded(17)) +
            "|" + randomHanzi() + "|" + randomLatin(4) + "|" + randomLatin(5) + "\r\n";
  return text;
}

QByteArray base2(int records) {
  QByteArray file;
  file.reserve(qsizetype(records) * WordRecord::kSize);
  for (int i = 0; i < records; ++i) {
    QByteArray r(WordRecord::kSize, '\0');
    putText(r, WordRecord::Word, randomHanziText(2 + rng.bounded(3)));
    putText(r, WordRecord::Explanation, randomHanziText(40 + rng.bounded(200)));
    putText(r, WordRecord::Pinyin, randomLatin(12));
    file += r;
  }
  return file;
}

QByteArray base3(int records) {
  QByteArray file;
  file.reserve(qsizetype(records) * EnglishRecord::kSize);
  for (int i = 0; i < records; ++i) {
    QByteArray r(EnglishRecord::kSize, '\0');
    putText(r, EnglishRecord::Word, randomLatin(3 + rng.bounded(10)));
    putText(r, EnglishRecord::Text3, randomHanziText(20) + "\\" + randomHanziText(20));
    putText(r, EnglishRecord::Text2, "[" + randomLatin(8) + "]");
    putText(r, EnglishRecord::Text4, randomHanziText(100));
    file += r;
  }
  return file;
}

QByteArray base5(int records) {
  QByteArray file;
  file.reserve(qsizetype(records) * ExplanationRecord::kSize);
  for (int i = 0; i < records; ++i) {
    QByteArray r(ExplanationRecord::kSize, '\0');
    const QByteArray c = randomHanzi();
    putInt32(r.data(), CharCodeOf(static_cast<unsigned char>(c[0]), 2, static_cast<unsigned char>(c[1])));
    putText(r, ExplanationRecord::Explanation, randomHanziText(300));
    file += r;
  }
  return file;
}

QByteArray base4(int keys) {
  QByteArray text = "[Dictionary]\r\n";
  for (int i = 0; i < keys; ++i)
    text += randomHanziText(2 + rng.bounded(3)) + "=" + randomLatin(6) + " " + randomLatin(5) + "|" + randomLatin(8) + "\r\n";
  return text;
}

double medianMs(const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    QElapsedTimer timer;
    timer.start();
    run();
    times.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// grep -c -F of `pattern` (code-page bytes, given through a pattern file) over `path`.
double grepMs(const QTemporaryDir& dir, const QString& path, const QByteArray& pattern) {
  const QString patternFile = writeFile(dir, "pattern", pattern + "\n");
  return medianMs([&] {
    QProcess grep;
    grep.start("grep", {"-c", "-F", "-f", patternFile, path});
    grep.waitForFinished(-1);
  });
}

// The time of starting a process that does nothing, part of every grep measurement.
double processStartMs() {
  return medianMs([] {
    QProcess idle;
    idle.start("true", {});
    idle.waitForFinished(-1);
  });
}

void report(const char* name, double ms, double grep, const char* goal) {
  std::printf("%-34s %8.2f ms   grep -c -F %8.2f ms   ratio %5.2f x   goal %s\n", name, ms, grep, ms / grep, goal);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  std::printf("generating lexicons...\n");
  const QString p1 = writeFile(dir, "Base1.lxd", base1(8000));
  const QString p2 = writeFile(dir, "Base2.lxd", base2(120000));
  const QString p3 = writeFile(dir, "Base3.lxd", base3(40000));
  const QString p4 = writeFile(dir, "Base4.lxd", base4(125000));
  const QString p5 = writeFile(dir, "Base5.lxd", base5(8000));

  // Searches that find nothing: 丂 and 丌 lie outside the generated characters.
  const QString character = QStringLiteral("丂");
  const QString word = QStringLiteral("丌丂");
  const QString english = QStringLiteral("Nonexistent");
  const auto fixed = [&] { return character; };
  bool anyFound = false;

  const double start = processStartMs();
  std::printf("starting a process that does nothing: %.2f ms (included in every grep time)\n\n", start);

  const double t1 = medianMs([&] { anyFound |= findCharacter(p1, fixed).has_value(); });
  report("character, Base1 (8,000 lines)", t1, grepMs(dir, p1, platform::toAnsi(character) + "="), "<= 2 ms");
  const double t5 = medianMs([&] { anyFound |= findExplanation(p5, fixed).has_value(); });
  report("explanation, Base5 (8,000 records)", t5, grepMs(dir, p5, platform::toAnsi(character)), "<= 1.0 x grep");
  const double t2 = medianMs([&] { anyFound |= findWord(p2, word).has_value(); });
  report("word, Base2 (120,000 records)", t2, grepMs(dir, p2, platform::toAnsi(word)), "<= 1.0 x grep");
  const double t3 = medianMs([&] { anyFound |= findEnglish(p3, english).has_value(); });
  report("English, Base3 (40,000 records)", t3, grepMs(dir, p3, english.toLatin1()), "<= 1.0 x grep");
  const double t4 = medianMs([&] { anyFound |= !findRendering(p4, word).isEmpty(); });
  report("Chinese-English, Base4 (125,000 keys)", t4, grepMs(dir, p4, platform::toAnsi(word) + "="), "<= 2 ms");

  if (anyFound) std::printf("\nunexpected: a search for a missing entry found one\n");
  return anyFound ? 1 : 0;
}
