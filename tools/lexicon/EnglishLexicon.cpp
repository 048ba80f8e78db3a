#include "EnglishLexicon.h"

#include "RecordText.h"

#include <QRegularExpression>

namespace lxdtool {
namespace {

using Tavrel::lexicon::EnglishRecord;

QStringList nonEmptyLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  return lines;
}

}  // namespace

bool isUsableEnglishWord(const QString& word) {
  static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9 '.-]*[A-Za-z0-9.])?$"));
  return shape.match(word).hasMatch() && word.size() <= EnglishRecord::Word.size;
}

QString translationText(const QString& translation) {
  QStringList lines = nonEmptyLines(translation);
  for (QString& line : lines) line = escapeHtml(line.replace(u'\\', u'/'));
  return lines.join(u'\\');
}

EnglishFiles buildEnglishFile(const QList<EnglishEntry>& entries, TranscriptionStats& stats) {
  EnglishFiles files;
  for (const EnglishEntry& e : entries) {
    if (!isUsableEnglishWord(e.word)) {
      ++files.skipped;
      continue;
    }
    QByteArray record = emptyRecord(EnglishRecord::kSize);
    putText(record, EnglishRecord::Word, e.word);
    putText(record, EnglishRecord::Text2, escapeHtml(transcribe(e.phonetic.trimmed(), &stats)));
    putText(record, EnglishRecord::Text3, transcribe(translationText(e.translation), &stats), u"\\");
    putText(record, EnglishRecord::Text4,
            escapeHtml(transcribe(nonEmptyLines(e.definition).join(QStringLiteral("\r\n")), &stats)),
            u";\n");
    files.records += record;
    ++files.recordCount;
  }
  return files;
}

}  // namespace lxdtool
