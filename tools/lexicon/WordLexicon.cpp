#include "WordLexicon.h"

#include "RecordText.h"
#include "platform/CodePage.h"

#include <QSet>

namespace lxdtool {
namespace {

using Tavrel::lexicon::WordRecord;

// Keys match without regard to the case of ASCII letters, so each is written once in that form.
QString foldedKey(const QString& key) {
  QString folded = key;
  for (QChar& c : folded)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + ('a' - 'A'));
  return folded;
}

bool fitsWordField(const QString& word) {
  return encodesInCodePage(word) && codePageSize(word) <= WordRecord::Word.size;
}

}  // namespace

QString headwordPinyin(const Headword& headword) {
  QStringList readings;
  for (const auto& r : headword.readings) readings << r.first;
  return readings.join(QStringLiteral(" / "));
}

QString headwordExplanation(const Headword& headword) {
  if (headword.readings.size() == 1) return headword.readings.first().second.join(QStringLiteral("; "));
  QStringList parts;
  for (const auto& [reading, glosses] : headword.readings)
    parts << QStringLiteral("[%1] %2").arg(reading, glosses.join(QStringLiteral("; ")));
  return parts.join(QStringLiteral(" "));
}

QString headwordRendering(const Headword& headword) {
  QStringList lines;
  for (const auto& [reading, glosses] : headword.readings) {
    QString line = QStringLiteral("[%1] %2").arg(reading, glosses.join(QStringLiteral("; ")));
    lines << escapeHtml(line.replace(u'|', u'/'));
  }
  return lines.join(Tavrel::lexicon::kDictionaryLineBreak);
}

WordFiles buildWordFiles(const QList<Headword>& headwords, TranscriptionStats& stats) {
  WordFiles files;
  QString ini = QStringLiteral("[%1]\r\n").arg(QLatin1String(Tavrel::lexicon::kDictionarySection));
  QSet<QString> writtenKeys;
  auto addKey = [&](const QString& key, const QString& value) {
    if (!isUsableIniKey(key) || !encodesInCodePage(key)) return false;
    const QString folded = foldedKey(key);
    if (writtenKeys.contains(folded)) return false;
    writtenKeys.insert(folded);
    ini += key + u'=' + value + QStringLiteral("\r\n");
    ++files.keyCount;
    return true;
  };

  for (const Headword& h : headwords) {
    bool used = false;
    if (fitsWordField(h.simplified)) {
      QByteArray record = emptyRecord(WordRecord::kSize);
      putText(record, WordRecord::Word, h.simplified);
      putText(record, WordRecord::Explanation, transcribe(headwordExplanation(h), &stats), u";]");
      putText(record, WordRecord::Pinyin, transcribe(headwordPinyin(h), &stats), u"/");
      files.records += record;
      ++files.recordCount;
      if (h.idiom) ++files.idiomCount;
      used = true;
    }
    const QString value = iniValue(transcribe(headwordRendering(h), &stats));
    used = addKey(h.simplified, value) || used;
    if (h.traditional != h.simplified) addKey(h.traditional, value);
    if (!used) ++files.skipped;
  }
  files.dictionary = platform::toAnsi(ini);
  return files;
}

}  // namespace lxdtool
