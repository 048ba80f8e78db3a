// SPDX-License-Identifier: MIT
#include "WordLexicon.h"

#include "RecordText.h"
#include "platform/CodePage.h"

#include <QSet>

#include <algorithm>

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

// The glosses of a reading that it keeps before any reading gives up more.
constexpr qsizetype kMainGlosses = 2;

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
  QStringList glosses;  // a gloss cut short ends in "…"
  bool wordsCut = false;

  QString html(TranscriptionStats* stats = nullptr) const {
    QString line = QStringLiteral("[%1]").arg(reading);
    if (!glosses.isEmpty()) line += u' ' + glosses.join(QStringLiteral("; "));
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

// Takes the last word off the gloss and marks the cut with "…"; false when it is one word.
bool cutLastWord(QString& gloss) {
  QString text = gloss.endsWith(u'…') ? gloss.chopped(1) : gloss;
  const qsizetype space = text.trimmed().lastIndexOf(u' ');
  if (space <= 0) return false;
  text.truncate(space);
  while (!text.isEmpty() && QStringLiteral(",;:(- ").contains(text.back())) text.chop(1);
  if (text.isEmpty()) return false;
  gloss = text + u'…';
  return true;
}

// Takes the last word off the line's last gloss (the whole gloss when it is one word).
void dropLastWord(RenderingLine& line) {
  if (cutLastWord(line.glosses.last())) line.wordsCut = true;
  else line.glosses.removeLast();
}

// Takes the last word off the line's longest gloss that has more than one; false when none has.
bool shortenLongestGloss(RenderingLine& line) {
  QStringList byLength = line.glosses;
  std::stable_sort(byLength.begin(), byLength.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& candidate : byLength) {
    QString& gloss = line.glosses[line.glosses.indexOf(candidate)];
    if (cutLastWord(gloss)) {
      line.wordsCut = true;
      return true;
    }
  }
  return false;
}

}  // namespace

QString withoutFormNote(const QString& gloss) {
  static const QString note = QStringLiteral("(bound form) ");
  return gloss.startsWith(note) ? gloss.sliced(note.size()) : gloss;
}

QString headwordRendering(const Headword& headword, TranscriptionStats* stats) {
  QList<RenderingLine> lines;
  QList<QStringList> all;  // per line, the glosses it may have
  for (const auto& [reading, glosses] : headword.readings) {
    lines.append({reading, glosses});
    all.append(glosses);
  }
  QList<int> lineBytes;
  // Over the room, the notes that a sense is no word on its own go first.
  if (renderingBytes(lines, lineBytes) > kIniValueBytes) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      for (QString& g : all[i]) g = withoutFormNote(g);
      lines[i].glosses = all[i];
    }
  }
  // First every reading gives up the glosses beyond its main ones, the reading with the most
  // glosses first (on a tie the longer line); only then does the longest
  // line give way (the first line keeping twice the room of the others).
  auto byCount = [&](qsizetype i) { return double(lines[i].glosses.size()); };
  auto byBytes = [&](qsizetype i) { return i == 0 ? lineBytes[i] / 2.0 : double(lineBytes[i]); };
  auto giveWay = [&](qsizetype keep, auto weight) {
    while (renderingBytes(lines, lineBytes) > kIniValueBytes) {
      qsizetype chosen = -1;
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].glosses.size() <= keep) continue;
        if (chosen < 0 || weight(i) > weight(chosen) || (weight(i) == weight(chosen) && byBytes(i) > byBytes(chosen)))
          chosen = i;
      }
      if (chosen < 0) return;  // readings alone: the INI value's cut decides
      if (lines[chosen].glosses.size() > kMainGlosses) lines[chosen].glosses.removeLast();
      else dropLastWord(lines[chosen]);
    }
  };
  giveWay(kMainGlosses, byCount);
  // Then the longest line's longest gloss loses words, so that each reading keeps the beginning
  // of its main glosses; a gloss goes whole only when words are all that is left.
  while (renderingBytes(lines, lineBytes) > kIniValueBytes) {
    QList<qsizetype> longestFirst;
    for (qsizetype i = 0; i < lines.size(); ++i) longestFirst << i;
    std::stable_sort(longestFirst.begin(), longestFirst.end(), [&](qsizetype a, qsizetype b) { return byBytes(a) > byBytes(b); });
    if (!std::any_of(longestFirst.begin(), longestFirst.end(), [&](qsizetype i) { return shortenLongestGloss(lines[i]); })) break;
  }
  giveWay(0, byBytes);
  // Dropping a whole gloss may free more room than was needed: glosses that fit again come back
  // in their order, to the reading that keeps the fewest first.
  QList<bool> full(lines.size(), false);
  for (;;) {
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (full[i] || lines[i].wordsCut || lines[i].glosses.size() >= all[i].size()) continue;
      if (chosen < 0 || lines[i].glosses.size() < lines[chosen].glosses.size()) chosen = i;
    }
    if (chosen < 0) break;
    lines[chosen].glosses << all[chosen][lines[chosen].glosses.size()];
    if (renderingBytes(lines, lineBytes) > kIniValueBytes) {
      lines[chosen].glosses.removeLast();
      full[chosen] = true;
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

  // The headwords come simplified forms first, so that a character that is both a simplified
  // headword and the traditional form of another (著, 么) is found as the simplified one.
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
      if (h.traditionalOnly) ++files.traditionalRecords;
      used = true;
    }
    used = addKey(h.simplified, iniValue(headwordRendering(h, &stats))) || used;
    if (!used) ++files.skipped;
  }
  files.dictionary = platform::toAnsi(ini);
  return files;
}

}  // namespace lxdtool
