// SPDX-License-Identifier: MIT
// The look-ups of the five lexicon files through the code the search handlers use, next to grep
// over the same file in the same run, with the ratios and the goals:
//   - each file: an entry found near the start, one found near the end, and one not found;
//   - the word file copied 1, 4 and 16 times over: the cost of a miss per megabyte.
// Each figure is a median of several runs: warm (runs straight after one another, as the goals were
// set) and cold (each run after the processor's caches were filled with other data, as after a
// user's pause; a file whose touched bytes fit in the last-level cache, which can be hundreds of
// megabytes, would otherwise answer from it), with the processor time of the cold runs beside (for
// a machine that other work keeps busy). The scaling is judged on cold processor time.
// grep runs with LC_ALL=C (in a UTF-8 locale a pattern of code-page bytes can cost it a hundred
// times more) and with -m 1, so that it too stops at its first match.
//   bench_lexicon_lookup            the files of the build's runtime folder (after `make data`)
//   bench_lexicon_lookup FOLDER     the files of FOLDER/Data
//   bench_lexicon_lookup --synthetic  generated files of about the real size
#include "BenchFigures.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LexiconLayout.h"
#include "dictionary/RecordFile.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace Tavrel::lexicon;
using bench::loadAverage;
using bench::median;

constexpr int kRuns = 15;
constexpr double kRecordGoalRatio = 0.2;
constexpr double kDictionaryGoalRatio = 0.15;
constexpr double kDictionaryGoalMs = 2.0;

// ---- Generated lexicons of about the real size, for machines without the data ----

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

// Writes a text field; its length in characters is counted from the code-page bytes.
void putText(QByteArray& record, TextField field, const QByteArray& bytes) {
  const QByteArray cut = bytes.left(field.size);
  std::memcpy(record.data() + field.offset, cut.constData(), cut.size());
  qToLittleEndian(static_cast<std::int32_t>(platform::fromAnsi(cut).size()), record.data() + field.lengthOffset());
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

void generateLexicons(const QDir& data) {
  QByteArray base1, base2, base3, base4 = "[Dictionary]\r\n", base5;
  for (int i = 0; i < 8000; ++i)
    base1 += randomHanzi() + "=" + QByteArray::number(1 + rng.bounded(30)) + "|" + QByteArray::number(1 + rng.bounded(17)) +
             "|" + randomHanzi() + "|" + randomLatin(4) + "|" + randomLatin(5) + "\r\n";
  for (int i = 0; i < 120000; ++i) {
    QByteArray r(WordRecord::kSize, '\0');
    putText(r, WordRecord::Word, randomHanziText(2 + rng.bounded(3)));
    putText(r, WordRecord::Explanation, randomHanziText(40 + rng.bounded(200)));
    putText(r, WordRecord::Pinyin, randomLatin(12));
    base2 += r;
  }
  for (int i = 0; i < 40000; ++i) {
    QByteArray r(EnglishRecord::kSize, '\0');
    putText(r, EnglishRecord::Word, randomLatin(3 + rng.bounded(10)));
    putText(r, EnglishRecord::Text3, randomHanziText(20) + "\\" + randomHanziText(20));
    putText(r, EnglishRecord::Text2, "[" + randomLatin(8) + "]");
    putText(r, EnglishRecord::Text4, randomHanziText(100));
    base3 += r;
  }
  for (int i = 0; i < 125000; ++i)
    base4 += randomHanziText(2 + rng.bounded(3)) + "=" + randomLatin(6) + " " + randomLatin(5) + "|" + randomLatin(8) + "\r\n";
  for (int i = 0; i < 8000; ++i) {
    QByteArray r(ExplanationRecord::kSize, '\0');
    const QByteArray c = randomHanzi();
    qToLittleEndian(CharCodeOf(static_cast<unsigned char>(c[0]), 2, static_cast<unsigned char>(c[1])), r.data());
    putText(r, ExplanationRecord::Explanation, randomHanziText(300));
    base5 += r;
  }
  writeFile(data.filePath("Base1.lxd"), base1);
  writeFile(data.filePath("Base2.lxd"), base2);
  writeFile(data.filePath("Base3.lxd"), base3);
  writeFile(data.filePath("Base4.lxd"), base4);
  writeFile(data.filePath("Base5.lxd"), base5);
}

// ---- Search texts taken from the files themselves ----

// The entries of a file in order, each with the text a user types to find it and the bytes grep
// looks for; an entry counts once, at its first place (a later one is never found).
struct Entry {
  QString text;
  QByteArray pattern;
};

struct Entries {
  std::vector<Entry> list;
  QHash<QString, int> seen;

  void add(const QString& text, const QByteArray& pattern) {
    if (text.isEmpty() || seen.contains(text)) return;
    seen.insert(text, int(list.size()));
    list.push_back({text, pattern});
  }
  // The entry at about `fraction` of the way through the file.
  const Entry& at(double fraction) const { return list[std::min(list.size() - 1, size_t(fraction * list.size()))]; }
};

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename Each>
void forEachRecord(const QByteArray& bytes, int size, Each&& each) {
  for (qsizetype at = 0; at + size <= bytes.size(); at += size) each(bytes.constData() + at);
}

Entries characterEntries(const QString& path) {
  Entries entries;
  for (const QByteArray& line : readAll(path).split('\n')) {
    const QString text = platform::fromAnsi(line);
    const qsizetype equals = text.indexOf(u'=');
    if (equals == 1 && text.count(u'|') >= 4) entries.add(text.left(1), platform::toAnsi(text.left(2)));
  }
  return entries;
}

Entries wordEntries(const QString& path) {
  Entries entries;
  forEachRecord(readAll(path), WordRecord::kSize, [&](const char* r) {
    const QString word = fieldValue(r, WordRecord::Word).trimmed();
    entries.add(word, platform::toAnsi(word));
  });
  return entries;
}

Entries englishEntries(const QString& path) {
  Entries entries;
  forEachRecord(readAll(path), EnglishRecord::kSize, [&](const char* r) {
    const QString word = fieldValue(r, EnglishRecord::Word).trimmed();
    entries.add(word.toUpper(), platform::toAnsi(word));
  });
  return entries;
}

Entries explanationEntries(const QString& path) {
  Entries entries;
  forEachRecord(readAll(path), ExplanationRecord::kSize, [&](const char* r) {
    const auto code = static_cast<std::uint16_t>(readInt32(r + ExplanationRecord::kCharCodeOffset));
    const char bytes[2] = {char(code >> 8), char(code & 0xFF)};
    const QString character = platform::fromAnsi(QByteArray(bytes, 2));
    if (character.size() == 1) entries.add(character, QByteArray(r, 4));
  });
  return entries;
}

Entries dictionaryEntries(const QString& path) {
  Entries entries;
  for (QByteArray line : readAll(path).split('\n')) {
    line = line.trimmed();
    const qsizetype equals = line.indexOf('=');
    if (line.startsWith('[') || equals <= 0 || line.mid(equals + 1).trimmed().isEmpty()) continue;
    const QString key = platform::fromAnsi(line.left(equals)).trimmed();
    if (key.contains(u' ')) continue;
    entries.add(key, line.left(equals + 1));
  }
  return entries;
}

// A character of the code page that `entries` do not hold.
QString missingCharacter(const Entries& entries) {
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const char bytes[2] = {char(lead), char(trail)};
      const QString c = platform::fromAnsi(QByteArray(bytes, 2));
      if (c.size() == 1 && c[0] != QChar(0xFFFD) && !entries.seen.contains(c)) return c;
    }
  return {};
}

// The four bytes of a character's CharCode, as an explanation record holds them.
QByteArray charCodePattern(const QString& character) {
  const QByteArray bytes = platform::toAnsi(character);
  char code[4];
  qToLittleEndian(CharCodeOf(static_cast<unsigned char>(bytes[0]), int(bytes.size()), static_cast<unsigned char>(bytes.size() > 1 ? bytes[1] : 0)), code);
  return QByteArray(code, 4);
}

// ---- Timing ----

// Medians of several runs: with the processor's caches filled with other data before each run
// (cold), the processor time of those runs, and the time that passed in runs straight after one
// another (warm, as when a user searches again).
struct Timing {
  double wallMs = 0;
  double cpuMs = 0;
  double warmMs = 0;
};

double threadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time of the children that have ended so far.
double childrenCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Fills the processor's caches with other data, so that the next run finds none of its file there.
void evictCaches() {
  static const QByteArray other = [] {
    qsizetype lastLevel = 64 << 20;
    QFile size(QStringLiteral("/sys/devices/system/cpu/cpu0/cache/index3/size"));
    if (size.open(QIODevice::ReadOnly)) {
      const QByteArray text = size.readAll().trimmed();
      const qsizetype kib = text.chopped(1).toLongLong();
      if (text.endsWith('K') && kib > 0) lastLevel = std::max(lastLevel, kib << 10);
    }
    return QByteArray(std::min<qsizetype>(2 * lastLevel, qsizetype(1) << 30), '\1');
  }();
  volatile char sink = 0;
  for (qsizetype i = 0; i < other.size(); i += 64) sink = sink + other[i];
}

Timing measure(const std::function<void()>& run, const std::function<double()>& cpuClock) {
  std::vector<double> wall, cpu, warm;
  for (int i = 0; i < kRuns; ++i) {
    evictCaches();
    const double cpuBefore = cpuClock();
    QElapsedTimer timer;
    timer.start();
    run();
    wall.push_back(timer.nsecsElapsed() / 1e6);
    cpu.push_back(cpuClock() - cpuBefore);
  }
  for (int i = 0; i < kRuns; ++i) {
    QElapsedTimer timer;
    timer.start();
    run();
    warm.push_back(timer.nsecsElapsed() / 1e6);
  }
  return {median(wall), median(cpu), median(warm)};
}

// grep -c -m 1 -F of `pattern` (code-page bytes, given through a pattern file) over `path`.
Timing grepTiming(const QTemporaryDir& work, const QString& path, const QByteArray& pattern) {
  const QString patternFile = work.filePath("pattern");
  writeFile(patternFile, pattern + "\n");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C");
  return measure(
      [&] {
        QProcess grep;
        grep.setProcessEnvironment(env);
        grep.start("grep", {"-c", "-m", "1", "-F", "-f", patternFile, path});
        grep.waitForFinished(-1);
      },
      childrenCpuMs);
}

Timing processStart() {
  return measure(
      [] {
        QProcess idle;
        idle.start("true", {});
        idle.waitForFinished(-1);
      },
      childrenCpuMs);
}

bool warmGoalsMet = true;
bool coldGoalsMet = true;
bool allAnswersRight = true;

// The goals are judged twice: on warm runs, as the goals were set, and on cold runs.
bool meets(double ms, double grepMs, double goalRatio, std::optional<double> goalMs) {
  return ms / grepMs <= goalRatio && (!goalMs || ms <= *goalMs);
}

void report(const QString& name, Timing ours, Timing grep, double goalRatio, std::optional<double> goalMs = {}) {
  const bool warmMet = meets(ours.warmMs, grep.warmMs, goalRatio, goalMs);
  const bool coldMet = meets(ours.wallMs, grep.wallMs, goalRatio, goalMs);
  warmGoalsMet &= warmMet;
  coldGoalsMet &= coldMet;
  const QString goal = QStringLiteral("<= %1 x").arg(goalRatio) + (goalMs ? QStringLiteral(", <= %1 ms").arg(*goalMs) : QString());
  std::printf("%-44s warm %7.3f / %7.2f ms = %5.3f x %-6s | cold %7.3f / %7.2f ms = %5.3f x %-6s | cpu %5.3f x  goal %s\n",
              qPrintable(name), ours.warmMs, grep.warmMs, ours.warmMs / grep.warmMs, warmMet ? "met" : "MISSED",
              ours.wallMs, grep.wallMs, ours.wallMs / grep.wallMs, coldMet ? "met" : "MISSED", ours.cpuMs / grep.cpuMs,
              qPrintable(goal));
}

// Times a look-up that must answer `expected` every time.
Timing timeLookUp(const std::function<bool()>& lookUp, bool expected) {
  return measure([&] { if (lookUp() != expected) allAnswersRight = false; }, threadCpuMs);
}

struct FileCases {
  QString label;
  QString path;
  Entries entries;
  std::function<bool(const QString&)> find;  // whether the look-up finds `text`
  QString missing;
  QByteArray missingPattern;
  double goalRatio;
  std::optional<double> goalMs;
};

void run(const QTemporaryDir& work, const FileCases& file) {
  const double mb = QFileInfo(file.path).size() / 1e6;
  if (file.entries.list.empty()) {
    std::printf("%s: no entries in %s\n", qPrintable(file.label), qPrintable(file.path));
    allAnswersRight = false;
    return;
  }
  const auto title = [&](const char* which) {
    return QStringLiteral("%1 (%2 MB) %3").arg(file.label).arg(mb, 0, 'f', 1).arg(QLatin1String(which));
  };
  for (const auto& [which, fraction] : {std::pair{"found near start", 0.0}, std::pair{"found near end", 1.0}}) {
    const Entry& entry = file.entries.at(fraction);
    const Timing ours = timeLookUp([&] { return file.find(entry.text); }, true);
    report(title(which), ours, grepTiming(work, file.path, entry.pattern), file.goalRatio, {});
  }
  const Timing ours = timeLookUp([&] { return file.find(file.missing); }, false);
  report(title("not found"), ours, grepTiming(work, file.path, file.missingPattern), file.goalRatio, file.goalMs);
}

// Misses in 1, 4 and 16 copies of the word file: the processor time per megabyte should not grow.
void runScaling(const QTemporaryDir& work, const QString& wordFile, const QString& missing) {
  const QByteArray once = readAll(wordFile);
  double perMbOnce = 0;
  for (int copies : {1, 4, 16}) {
    const QString path = work.filePath(QStringLiteral("Base2x%1.lxd").arg(copies));
    {
      QFile out(path);
      if (!out.open(QIODevice::WriteOnly)) return;
      for (int i = 0; i < copies; ++i) out.write(once);
      out.flush();
      ::fsync(out.handle());  // no write-back running during the measurement
    }
    const double mb = once.size() * copies / 1e6;
    const Timing t = timeLookUp([&] { return findWord(path, missing).has_value(); }, false);
    const double perMb = t.cpuMs / mb;
    if (copies == 1) perMbOnce = perMb;
    const bool linear = perMb <= perMbOnce * 1.1;
    coldGoalsMet &= linear;
    std::printf("word file x%-2d (%6.0f MB) not found %8.2f ms, cpu %8.2f ms = %6.4f ms/MB, ratio to x1 %4.2f  goal <= 1.1  %s"
                "  (warm %.2f ms)\n",
                copies, mb, t.wallMs, t.cpuMs, perMb, perMb / perMbOnce, linear ? "met" : "MISSED", t.warmMs);
    QFile::remove(path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir work;
  QDir data;
  const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (argument == "--synthetic") {
    data = QDir(work.path());
    data.mkdir("Data");
    data.cd("Data");
    std::printf("generating lexicons of about the real size...\n");
    generateLexicons(data);
  } else {
    data = QDir((argument.isEmpty() ? QStringLiteral(SUITE_RUNTIME_DIR) : argument) + "/Data");
    if (!data.exists("Base1.lxd")) {
      std::fprintf(stderr, "no lexicons in %s: run `make data` first, or pass --synthetic\n", qPrintable(data.path()));
      return 2;
    }
  }
  const QString base1 = data.filePath("Base1.lxd"), base2 = data.filePath("Base2.lxd"), base3 = data.filePath("Base3.lxd"),
                base4 = data.filePath("Base4.lxd"), base5 = data.filePath("Base5.lxd");
  const double loadBefore = loadAverage();
  std::printf("lexicons in %s; load average %.2f\n", qPrintable(data.path()), loadBefore);
  const Timing start = processStart();
  std::printf("starting a process that does nothing: %.2f ms, cpu %.2f ms (part of every grep time)\n\n", start.wallMs,
              start.cpuMs);

  const auto fixed = [](const QString& text) { return std::function<QString()>([text] { return text; }); };
  const Entries words = wordEntries(base2);
  const Entries characters = characterEntries(base1);
  const Entries explanations = explanationEntries(base5);
  const Entries english = englishEntries(base3);
  const Entries dictionary = dictionaryEntries(base4);
  // Misses: a character that the character file does not hold, and a word of it three times over
  // (the look-ups check that no file holds them).
  const QString noCharacter = missingCharacter(characters);
  const QString noWord = noCharacter + noCharacter + noCharacter;

  const QString noExplanation = missingCharacter(explanations);
  run(work, {"character, Base1", base1, characters, [&](const QString& t) { return findCharacter(base1, fixed(t)).has_value(); },
             noCharacter, platform::toAnsi(noCharacter + "="), kRecordGoalRatio, {}});
  run(work, {"explanation, Base5", base5, explanations, [&](const QString& t) { return findExplanation(base5, fixed(t)).has_value(); },
             noExplanation, charCodePattern(noExplanation), kRecordGoalRatio, {}});
  run(work, {"word, Base2", base2, words, [&](const QString& t) { return findWord(base2, t).has_value(); }, noWord,
             platform::toAnsi(noWord), kRecordGoalRatio, {}});
  run(work, {"English, Base3", base3, english, [&](const QString& t) { return findEnglish(base3, t).has_value(); },
             "Zzyzzyvaxq", "Zzyzzyvaxq", kRecordGoalRatio, {}});
  run(work, {"Chinese-English, Base4", base4, dictionary, [&](const QString& t) { return !findRendering(base4, t).isEmpty(); },
             noWord, platform::toAnsi(noWord + "="), kDictionaryGoalRatio, kDictionaryGoalMs});
  std::printf("\n");
  runScaling(work, base2, noWord);

  std::printf("\nmedians of %d runs; load average %.2f before, %.2f after\n", kRuns, loadBefore, loadAverage());
  if (!allAnswersRight) std::printf("WRONG ANSWERS: a look-up did not find an entry of the file, or found a missing one\n");
  std::printf("look-ups against grep (ours / grep ms): warm goals %s; cold goals and scaling %s\n",
              warmGoalsMet ? "all met" : "some MISSED", coldGoalsMet ? "all met" : "some MISSED");
  return allAnswersRight ? 0 : 1;
}
