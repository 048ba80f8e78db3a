// SPDX-License-Identifier: MIT
// lxdcards: writes "Cards.lxd", the data of the character cards, and checks it.
//   lxdcards build --animations DIR --strokes FILE --unihan-mappings FILE --data DIR --out FILE
//   lxdcards check FILE
#include "SourceFiles.h"
#include "cards/CardFileWriter.h"
#include "cards/CardSources.h"

#include "dictionary/cards/CardFile.h"
#include "dictionary/radicals/CharacterTable.h"
#include "platform/FileSystem.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

using namespace lxdtool;
using namespace lxdtool::cards;

// The most words a character's card lists.
constexpr int kWordsPerCharacter = 8;

// A single stdout stream serves both build and check.
QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

// Returns false, so a caller can end with `return fail(...)`.
bool fail(const QString& message) {
  QTextStream(stderr) << "lxdcards: " << message << Qt::endl;
  return false;
}

QString characterOf(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

// Every option is required. A parse error or a missing option stops the build before any file is
// read.
bool build(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption animations("animations", "folder of hanzi-writer-data's character files", "dir");
  const QCommandLineOption strokes("strokes", "stroke.dict.yaml of rime-data-stroke", "file");
  const QCommandLineOption mappings("unihan-mappings", "Unihan_OtherMappings.txt", "file");
  const QCommandLineOption data("data", "folder of the lexicon files", "dir");
  const QCommandLineOption outFile("out", "the file to write", "file");
  parser.addOptions({animations, strokes, mappings, data, outFile});
  if (!parser.parse(arguments)) return fail(parser.errorText());
  for (const auto& required : {animations, strokes, mappings, data, outFile})
    if (!parser.isSet(required)) return fail(QStringLiteral("missing --%1").arg(required.names().first()));

  QStringList problems;
  const QHash<char32_t, AnimationStrokes> animated = readAnimations(parser.value(animations), problems);
  // Unusable animation files only show up in the summary. The build stops only when not a single
  // animation could be read.
  if (animated.isEmpty()) return fail(QStringLiteral("no stroke animations in ") + parser.value(animations));
  QString text, error;
  // `text` holds each source file in turn and is cleared once both are read.
  if (!readUtf8File(parser.value(strokes), text, error)) return fail(error);
  const QHash<char32_t, StrokeOrders> orders = readStrokeOrders(text);
  if (!readUtf8File(parser.value(mappings), text, error)) return fail(error);
  const QHash<char32_t, int> ranks = readCommonRanks(text);
  text.clear();
  const QDir dataDir(parser.value(data));
  QHash<char32_t, int> fileCounts;
  // Only characters of one UTF-16 unit are taken from Base1.lxd, and a negative stroke count is
  // stored as 0.
  for (const Tavrel::radicals::CharacterRow& row : Tavrel::radicals::readCharacterTable(dataDir.filePath("Base1.lxd")))
    if (row.character.size() == 1) fileCounts.insert(row.character[0].unicode(), std::max(row.totalStrokes, 0));
  if (fileCounts.isEmpty()) return fail(QStringLiteral("no characters in ") + dataDir.filePath("Base1.lxd"));
  const QHash<QChar, QStringList> words = commonWords(dataDir.path(), kWordsPerCharacter);

  // Every character the animations or the character file know.
  QMap<char32_t, QByteArray> records;
  int disagreeing = 0;
  // A code point already recorded is not added again. Insertion order does not matter, since the
  // QMap keeps the records by code point.
  const auto add = [&](char32_t c) {
    if (records.contains(c)) return;
    CardFacts facts;
    const auto a = animated.constFind(c);
    const auto o = orders.constFind(c);
    facts.animation = a == animated.cend() ? nullptr : &*a;
    facts.orders = o == orders.cend() ? nullptr : &*o;
    facts.fileCount = fileCounts.value(c);
    facts.commonRank = ranks.value(c);
    // The word lists are keyed by one UTF-16 unit, so only code points up to 0xFFFF get words.
    if (c <= 0xFFFF) facts.words = words.value(QChar(char16_t(c)));
    // The bool adds 1 for each disagreeing character and 0 otherwise.
    disagreeing += countsDisagree(facts);
    records.insert(c, cardRecord(facts));
  };
  for (auto it = animated.cbegin(); it != animated.cend(); ++it) add(it.key());
  for (auto it = fileCounts.cbegin(); it != fileCounts.cend(); ++it) add(it.key());

  const QByteArray file = cardFile(records);
  // The file is written whole, and any write error ends the build with a failure.
  if (!platform::writeWholeFile(parser.value(outFile), file, &error)) return fail(error);
  out() << "Cards.lxd: " << records.size() << " characters, " << animated.size() << " with a stroke animation, "
        << disagreeing << " whose animation has the stroke count of no stroke sequence; " << problems.size()
        << " animation files unusable" << (problems.isEmpty() ? QString() : QStringLiteral(" (") + problems.join(u", ") + u')')
        << Qt::endl;
  return true;
}

// What the data check prints of the cards: how many characters have what, and each character
// whose sources disagree on its stroke count.
bool check(const QStringList& arguments) {
  // check expects exactly one argument, the path of the file.
  if (arguments.size() != 1) return fail(QStringLiteral("usage: lxdcards check FILE"));
  const Tavrel::cards::CardFile file(arguments[0]);
  if (file.isEmpty()) return fail(arguments[0] + QStringLiteral(": no entries"));
  int animated = 0, ordersOnly = 0, withTaiwan = 0, ranked = 0, unreadable = 0, fileDiffers = 0;
  QString disagreeing;
  int disagreeingCount = 0;
  // Each index entry is read back through a lookup by its character. An entry that cannot be read
  // is counted and takes no part in the other counts.
  for (int i = 0; i < file.entryCount(); ++i) {
    const QString character = characterOf(file.codePointAt(i));
    const auto entry = file.find(character);
    if (!entry) {
      ++unreadable;
      continue;
    }
    animated += !entry->strokes.isEmpty();
    ordersOnly += entry->strokes.isEmpty() && !entry->order.isEmpty();
    withTaiwan += !entry->taiwanOrder.isEmpty();
    ranked += entry->commonRank > 0;
    // Only characters that have both an animation count and a file count are compared.
    fileDiffers += entry->animationCount > 0 && entry->fileCount > 0 && entry->animationCount != entry->fileCount;
    if (entry->sourcesDisagree) {
      ++disagreeingCount;
      disagreeing += character;
    }
  }
  out() << "Cards.lxd: " << file.entryCount() << " characters (" << unreadable << " unreadable): " << animated
        << " with a stroke animation, " << ordersOnly << " with a stroke sequence only, " << withTaiwan
        << " with a Taiwan order that differs, " << ranked << " of the 3,500 common characters\n"
        << "Cards.lxd stroke counts: " << disagreeingCount << " of " << animated
        << " animations have the count of no stroke sequence of rime-data-stroke: " << disagreeing << "\n"
        << "Cards.lxd stroke counts: " << fileDiffers << " of " << animated
        << " animations differ from the character file's count (which counts traditional grass radicals as four)"
        << Qt::endl;
  // As a spot check, 永 must have five animation strokes, or the check fails.
  const auto yong = file.find(QStringLiteral("永"));
  if (!yong || yong->strokes.size() != 5) return fail(QStringLiteral("永 has not its five strokes"));
  // The check passes only when every entry was readable and 永 passed.
  return unreadable == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  const QString mode = args.value(1);
  // After the mode is removed, build gets the program name first, as QCommandLineParser::parse
  // expects. check gets only the arguments that follow the mode.
  args.removeAt(1);
  if (mode == u"build") return build(args) ? 0 : 1;
  if (mode == u"check") return check(args.mid(1)) ? 0 : 1;
  // An unknown mode exits with 2, while a failed build or check exits with 1.
  fail(QStringLiteral("usage: lxdcards build ... | lxdcards check FILE"));
  return 2;
}
