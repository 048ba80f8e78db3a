// lxdcheck DATA_DIR: counts the entries of the five lexicon files, checks that the program can
// read every entry, and shows a few familiar entries. Exits with 1 when an entry is unusable.
#include "LexiconCheck.h"
#include "RecordText.h"

#include "common/mdlCommon.h"
#include "dictionary/LexiconLayout.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QtEndian>

namespace {

using namespace lxdtool;
using namespace Tavrel::lexicon;

QTextStream out(stdout);

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool report(const QString& name, const CheckResult& result) {
  out << name << ": " << result.entries << " entries";
  if (!result.problems.isEmpty()) {
    out << ", " << result.problems.size() << " unusable, first: " << result.problems.first();
  }
  out << Qt::endl;
  return result.problems.isEmpty();
}

// The first record whose field at `offset` matches, as the look-ups scan.
template <typename Match>
QByteArray findRecord(const QByteArray& file, int recordSize, Match match) {
  for (qsizetype at = 0; at + recordSize <= file.size(); at += recordSize) {
    const QByteArray record = file.mid(at, recordSize);
    if (match(record)) return record;
  }
  return {};
}

void showSamples(const QDir& data) {
  const QString lines = platform::fromAnsi(fileBytes(data.filePath("Base1.lxd")));
  const QByteArray words = fileBytes(data.filePath("Base2.lxd"));
  const QByteArray english = fileBytes(data.filePath("Base3.lxd"));
  const QByteArray explanations = fileBytes(data.filePath("Base5.lxd"));
  for (const QString& character : QStringList{u"爱"_qs, u"说"_qs, u"国"_qs, u"龙"_qs}) {
    const qsizetype at = lines.indexOf(QStringLiteral("\r\n") + character + u'=');
    out << "Base1 " << character << ": "
        << (at < 0 ? QStringLiteral("(none)") : lines.mid(at + 2).section(QStringLiteral("\r\n"), 0, 0)) << '\n';
    const QByteArray record = findRecord(explanations, ExplanationRecord::kSize, [&](const QByteArray& r) {
      return qFromLittleEndian<qint32>(r.constData()) == charCodeOf(character[0]);
    });
    out << "Base5 " << character << ": "
        << (record.isEmpty() ? QStringLiteral("(none)")
                             : recordField(record, ExplanationRecord::Explanation.offset, ExplanationRecord::Explanation.size)
                                   .replace(QStringLiteral("\r\n"), QStringLiteral(" / ")))
        << '\n';
  }
  for (const QString& word : QStringList{u"画蛇添足"_qs, u"中国"_qs, u"电脑"_qs, u"一帆风顺"_qs}) {
    const QByteArray record = findRecord(words, WordRecord::kSize, [&](const QByteArray& r) {
      return recordField(r, WordRecord::Word.offset, WordRecord::Word.size).trimmed() == word;
    });
    out << "Base2 " << word << ": "
        << (record.isEmpty() ? QStringLiteral("(none)")
                             : recordField(record, WordRecord::Pinyin.offset, WordRecord::Pinyin.size) + " | " +
                                   recordField(record, WordRecord::Explanation.offset, WordRecord::Explanation.size))
        << '\n';
    out << "Base4 " << word << ": "
        << mdlCommon::ReadIniValue(QLatin1String(kDictionarySection), word, {}, data.filePath("Base4.lxd")) << '\n';
  }
  for (const QString& word : QStringList{u"love"_qs, u"Computer"_qs, u"dictionary"_qs}) {
    const QByteArray record = findRecord(english, EnglishRecord::kSize, [&](const QByteArray& r) {
      return recordField(r, EnglishRecord::Word.offset, EnglishRecord::Word.size).trimmed().toUpper() == word.toUpper();
    });
    if (record.isEmpty()) {
      out << "Base3 " << word << ": (none)\n";
      continue;
    }
    out << "Base3 " << word << ": " << recordField(record, EnglishRecord::Word.offset, EnglishRecord::Word.size)
        << " /" << recordField(record, EnglishRecord::Text2.offset, EnglishRecord::Text2.size) << "/ "
        << recordField(record, EnglishRecord::Text3.offset, EnglishRecord::Text3.size) << " | "
        << recordField(record, EnglishRecord::Text4.offset, EnglishRecord::Text4.size).replace(QStringLiteral("\r\n"), QStringLiteral(" / "))
        << '\n';
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (app.arguments().size() != 2) {
    QTextStream(stderr) << "usage: lxdcheck DATA_DIR\n";
    return 2;
  }
  const QDir data(app.arguments()[1]);
  bool ok = report("Base1.lxd", checkCharacterLines(data.filePath("Base1.lxd")));
  ok = report("Base2.lxd", checkRecordFile(data.filePath("Base2.lxd"), WordRecord::kSize,
                                           {WordRecord::Word.offset, WordRecord::Explanation.offset, WordRecord::Pinyin.offset},
                                           {WordRecord::Word.size, WordRecord::Explanation.size, WordRecord::Pinyin.size},
                                           {false, false, false})) && ok;
  ok = report("Base3.lxd", checkRecordFile(data.filePath("Base3.lxd"), EnglishRecord::kSize,
                                           {EnglishRecord::Word.offset, EnglishRecord::Text3.offset, EnglishRecord::Text2.offset, EnglishRecord::Text4.offset},
                                           {EnglishRecord::Word.size, EnglishRecord::Text3.size, EnglishRecord::Text2.size, EnglishRecord::Text4.size},
                                           {false, false, true, true})) && ok;
  ok = report("Base4.lxd", checkDictionary(data.filePath("Base4.lxd"), 997)) && ok;
  ok = report("Base5.lxd", checkRecordFile(data.filePath("Base5.lxd"), ExplanationRecord::kSize,
                                           {ExplanationRecord::Explanation.offset}, {ExplanationRecord::Explanation.size},
                                           {false})) && ok;
  showSamples(data);
  return ok ? 0 : 1;
}
