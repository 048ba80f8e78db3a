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

namespace {

struct RenderingLine {
  QString reading;
  QStringList glosses;
  bool wordsCut = false;

  QString html(TranscriptionStats* stats = nullptr) const {
    QString line = QStringLiteral("[%1]").arg(reading);
    if (!glosses.isEmpty()) line += u' ' + glosses.join(QStringLiteral("; ")) + (wordsCut ? QStringLiteral("…") : QString());
    return htmlText(escapeHtml(line.replace(u'|', u'/')), stats);
  }
};

int renderingBytes(const QList<RenderingLine>& lines, QList<int>& lineBytes) {
  lineBytes.clear();
  int total = int(lines.size()) - 1;  // the "|" between lines
  for (const RenderingLine& line : lines) {
    lineBytes << codePageSize(line.html());
    total += lineBytes.back();
  }
  return total;
}

// Takes the last word off the line's last gloss (the whole gloss when it is one word).
void dropLastWord(RenderingLine& line) {
  QString& gloss = line.glosses.last();
  const qsizetype space = gloss.trimmed().lastIndexOf(u' ');
  if (space <= 0) {
    line.glosses.removeLast();
  } else {
    gloss.truncate(space);
    while (!gloss.isEmpty() && QStringLiteral(",;:(- ").contains(gloss.back())) gloss.chop(1);
    line.wordsCut = true;
  }
}

}  // namespace

QString headwordRendering(const Headword& headword, TranscriptionStats* stats) {
  QList<RenderingLine> lines;
  for (const auto& [reading, glosses] : headword.readings) lines.append({reading, glosses});
  QList<int> lineBytes;
  // The longest line gives way first: its last gloss, or the last words of its only gloss. The
  // first line, the usual reading, keeps twice the room of the others.
  auto weight = [&](qsizetype i) { return i == 0 ? lineBytes[i] / 2 : lineBytes[i]; };
  while (renderingBytes(lines, lineBytes) > kIniValueBytes) {
    qsizetype longest = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
      if (!lines[i].glosses.isEmpty() && (longest < 0 || weight(i) > weight(longest))) longest = i;
    if (longest < 0) break;  // readings alone: the INI value's cut decides
    if (lines[longest].glosses.size() > 1) lines[longest].glosses.removeLast();
    else dropLastWord(lines[longest]);
  }
  // Dropping a whole gloss may free more room than was needed: glosses that fit again come back
  // in their order, one line after the other.
  for (bool restored = true; restored;) {
    restored = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QStringList& all = headword.readings[i].second;
      if (lines[i].wordsCut || lines[i].glosses.size() >= all.size()) continue;
      lines[i].glosses << all[lines[i].glosses.size()];
      if (renderingBytes(lines, lineBytes) <= kIniValueBytes) restored = true;
      else lines[i].glosses.removeLast();
    }
  }
  QStringList html;
  for (const RenderingLine& line : lines) html << line.html(stats);
  return html.join(Tavrel::lexicon::kDictionaryLineBreak);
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

  // Simplified keys first, so that a character that is both a simplified headword and the
  // traditional form of another (著, 么) keeps its own rendering.
  QList<QString> values;
  values.reserve(headwords.size());
  for (const Headword& h : headwords) {
    bool used = false;
    if (fitsWordField(h.simplified)) {
      QByteArray record = emptyRecord(WordRecord::kSize);
      putText(record, WordRecord::Word, h.simplified);
      putText(record, WordRecord::Explanation, plainText(headwordExplanation(h), &stats), u";]");
      putText(record, WordRecord::Pinyin, plainText(headwordPinyin(h), &stats), u"/");
      files.records += record;
      ++files.recordCount;
      if (h.idiom) ++files.idiomCount;
      used = true;
    }
    values << iniValue(headwordRendering(h, &stats));
    used = addKey(h.simplified, values.back()) || used;
    if (!used) ++files.skipped;
  }
  for (qsizetype i = 0; i < headwords.size(); ++i)
    for (const QString& traditional : headwords[i].traditionalForms) addKey(traditional, values[i]);
  files.dictionary = platform::toAnsi(ini);
  return files;
}

}  // namespace lxdtool
