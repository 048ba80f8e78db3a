// SPDX-License-Identifier: MIT
#include "ScriptGoals.h"

#include "CodePageText.h"
#include "HeadwordOrder.h"
#include "LexiconCheck.h"
#include "LexiconGoals.h"
#include "Pinyin.h"
#include "WordLexicon.h"
#include "dictionary/LexiconLayout.h"
#include "dictionary/RecordFile.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

#include <QRegularExpression>

#include <algorithm>

namespace lxdtool {
namespace {

using Tavrel::lexicon::ExplanationRecord;

// A character is first-level when the number after the colon of its kTGH value is at most this.
constexpr int kFirstLevelCharacters = 3500;
// At most this many examples are kept per goal; the misses are still counted in full.
constexpr qsizetype kExamples = 8;
// The number of glosses of a reading that a rendering must keep, fewer when the reading has fewer.
constexpr qsizetype kMainGlosses = 2;

// A gloss as the files compare it: shown as displayedGloss() gives it, "|" as the pages show it.
QString comparable(const QString& gloss) { return displayedGloss(gloss).replace(u'|', u'/'); }

// A line counts only when it starts with "[" and its "]" lies beyond index 1, so the reading is
// never empty; other lines are dropped. "[hǎo] good; well" gives reading "hǎo" and glosses "good;
// well".
QList<GlossLine> glossLines(const QStringList& lines) {
  QList<GlossLine> result;
  for (const QString& line : lines) {
    const QString text = decodeHtmlReferences(line).trimmed().replace(u'|', u'/');
    const qsizetype close = text.indexOf(u']');
    if (text.startsWith(u'[') && close > 1) result.append({text.sliced(1, close - 1), text.sliced(close + 1).trimmed()});
  }
  return result;
}

// The entries by their traditional and by their simplified form.
struct EntryIndex {
  // Both hashes hold pointers into the entries list, so that list must outlive the index
  // unchanged.
  QHash<QString, QList<const CedictEntry*>> byTraditional;
  QHash<QString, QList<const CedictEntry*>> bySimplified;

  explicit EntryIndex(const QList<CedictEntry>& entries) {
    for (const CedictEntry& e : entries) {
      byTraditional[e.traditional] << &e;
      bySimplified[e.simplified] << &e;
    }
  }
};

// True when `glosses` holds the beginning of `gloss` cut short with "…", after the start or "; ".
bool holdsCutShort(const QString& glosses, const QString& gloss) {
  // Only an ellipsis at the end or before "; " counts. For each one, every gloss start before it
  // is tried: index 0, then each position just after "; ". For "good; very lo…" and gloss "very
  // long", the second start is 6, and "very lo" is a prefix of the gloss, so the result is true.
  for (qsizetype cut = glosses.indexOf(u'…'); cut >= 0; cut = glosses.indexOf(u'…', cut + 1)) {
    if (cut + 1 < glosses.size() && !QStringView(glosses).sliced(cut + 1).startsWith(QStringLiteral("; "))) continue;
    for (qsizetype at = 0; at >= 0 && at < cut; at = glosses.indexOf(QStringLiteral("; "), at)) {
      if (at > 0) at += 2;
      if (at < cut && gloss.startsWith(QStringView(glosses).sliced(at, cut - at))) return true;
    }
  }
  return false;
}

}  // namespace

// Every miss is counted, but examples stop at kExamples.
void ScriptGoal::miss(const QString& example) {
  ++missed;
  if (examples.size() < kExamples) examples << example;
}

// A missing file reads as empty, giving an empty hash, and a trailing partial record is ignored.
// The CharCode's low 16 bits are split high byte first and decoded in the code page. Only decodes
// to a single QChar are kept, and the first record of a character wins.
QHash<QString, QString> explanationTexts(const QString& path) {
  const QByteArray bytes = platform::readWholeFile(path).value_or(QByteArray());
  QHash<QString, QString> texts;
  for (qsizetype at = 0; at + ExplanationRecord::kSize <= bytes.size(); at += ExplanationRecord::kSize) {
    const QByteArray record = bytes.mid(at, ExplanationRecord::kSize);
    const auto code = static_cast<quint16>(Tavrel::lexicon::readInt32(record.constData() + ExplanationRecord::kCharCodeOffset));
    const char pair[2] = {char(code >> 8), char(code & 0xFF)};
    const QString character = platform::fromAnsi(QByteArray(pair, 2));
    if (character.size() == 1 && !texts.contains(character))
      texts.insert(character, recordField(record, ExplanationRecord::Explanation.offset, ExplanationRecord::Explanation.size));
  }
  return texts;
}

// The split removes every "|", so any "|" the line holds afterwards comes from a decoded character
// reference, which glossLines turns into "/".
QList<GlossLine> renderingLines(const QString& rendering) {
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\|"));
  return glossLines(rendering.split(lineBreak));
}

QList<GlossLine> explanationLines(const QString& explanation) {
  return glossLines(explanation.split(QStringLiteral("\r\n")));
}

// Every occurrence is tried. For glosses "good; well", "well" at 6 follows "; " and ends the text,
// so it matches. "goo" at 0 fails because "d" follows it.
bool holdsGloss(const QString& glosses, const QString& gloss) {
  if (gloss.isEmpty()) return false;
  for (qsizetype at = glosses.indexOf(gloss); at >= 0; at = glosses.indexOf(gloss, at + 1)) {
    const bool opens = at == 0 || QStringView(glosses).first(at).endsWith(QStringLiteral("; "));
    const qsizetype end = at + gloss.size();
    const bool closes = end == glosses.size() || glosses[end] == u';' || glosses[end] == u':';
    if (opens && closes) return true;
  }
  return false;
}

// Unihan keys are code points, so each one is turned back into a one-character string.
QSet<QString> firstLevelCharacters(const UnihanTable& unihan) {
  QSet<QString> characters;
  for (auto it = unihan.begin(); it != unihan.end(); ++it) {
    const QString level = it->value(QStringLiteral("kTGH")).section(u':', 1, 1);
    if (level.isEmpty() || level.toInt() > kFirstLevelCharacters) continue;
    const char32_t cp = it.key();
    characters.insert(QString::fromUcs4(&cp, 1));
  }
  return characters;
}

// Each distinct traditional form that differs from its simplified form is checked once.
// Explanations are looked up by the form as it stands, renderings by its lower case. Only forms
// present in `values` are counted.
ScriptGoal checkTraditionalSenses(const QList<CedictEntry>& entries, const QHash<QString, QString>& values,
                                  bool explanations) {
  const EntryIndex index(entries);
  ScriptGoal goal;
  QSet<QString> done;
  for (const CedictEntry& e : entries) {
    const QString& key = e.traditional;
    if (key == e.simplified || done.contains(key)) continue;
    done.insert(key);
    const auto value = values.constFind(explanations ? key : key.toLower());
    if (value == values.constEnd()) continue;
    ++goal.counted;
    // Its own glosses: of the entries whose traditional (or simplified) form it is.
    QSet<QString> own;
    QSet<QString> simplifiedForms;
    // Glosses of entries where the key is the traditional or the simplified form count as its own.
    const QList<const CedictEntry*> mine = index.byTraditional.value(key) + index.bySimplified.value(key);
    for (const CedictEntry* m : mine) {
      for (const QString& g : m->glosses) own.insert(comparable(g));
      simplifiedForms.insert(m->simplified);
    }
    // The lines with its own glosses taken out: a gloss of its own may hold another's in part
    // ("hillock; mound (variant of 丘[qiū])" holds "hillock").
    QList<QString> ownLongestFirst(own.begin(), own.end());
    // Longest first, so a long own gloss is blanked whole before a shorter one inside it could
    // break it apart.
    std::sort(ownLongestFirst.begin(), ownLongestFirst.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList lines;
    for (const GlossLine& line : explanations ? explanationLines(*value) : renderingLines(*value)) {
      QString rest = line.glosses;
      for (const QString& g : ownLongestFirst)
        if (holdsGloss(rest, g)) rest.replace(g, QStringLiteral("\u25A1"));
      lines << rest;
    }
    QString foreign;
    // Glosses of other traditional forms that share a simplified form, and are not also its own,
    // count against the key when they stand whole in a remaining line. One miss is recorded per
    // key, naming the last such gloss found.
    for (const QString& simplified : simplifiedForms) {
      for (const CedictEntry* other : index.bySimplified.value(simplified)) {
        if (other->traditional == key) continue;
        for (const QString& g : other->glosses) {
          const QString shown = comparable(g);
          if (own.contains(shown)) continue;
          for (const QString& line : lines)
            if (holdsGloss(line, shown)) foreign = shown;
        }
      }
    }
    if (!foreign.isEmpty()) goal.miss(key + u' ' + foreign);
  }
  return goal;
}

// Only the first line of a first-level character's rendering is examined.
ScriptGoal checkCommonSenseFirst(const UnihanTable& unihan, const QList<CedictEntry>& entries,
                                 const QHash<QString, QString>& renderings) {
  const EntryIndex index(entries);
  const QHash<QString, int> use = traditionalCharacterUse(entries);
  ScriptGoal goal;
  for (const QString& character : firstLevelCharacters(unihan)) {
    const QList<GlossLine> lines = renderingLines(renderings.value(character));
    if (lines.isEmpty()) continue;
    const GlossLine& first = lines.first();
    // The entries of the first reading that give senses of their own, by traditional character.
    QList<const CedictEntry*> candidates;
    QSet<QString> traditionals;
    for (const CedictEntry* e : index.bySimplified.value(character)) {
      // Candidates must share the first line's reading once their pinyin gets tone marks, and must
      // not be only a variant or open with a secondary gloss.
      if (pinyinWithToneMarks(e->pinyin) != first.reading || e->isOnlyVariant() || isSecondaryGloss(e->glosses.first()))
        continue;
      candidates << e;
      traditionals.insert(e->traditional);
    }
    // A single traditional character means nothing was merged, so the character is not counted.
    if (traditionals.size() < 2) continue;
    ++goal.counted;
    int most = 0;
    for (const QString& t : traditionals) most = std::max(most, use.value(t));
    QString from;
    for (const CedictEntry* e : candidates)
      for (const QString& g : e->glosses) {
        const QString shown = comparable(g);
        // The gloss must open the first line, and an empty gloss never matches. Among the matching
        // entries, the most-used traditional wins, and on a tie the first one found stays.
        if (first.glosses.startsWith(shown) && holdsGloss(first.glosses.first(shown.size()), shown) &&
            (from.isEmpty() || use.value(e->traditional) > use.value(from)))
          from = e->traditional;
      }
    // If the chosen source is used 10 times while another traditional is used 40 times, that is a
    // miss.
    if (!from.isEmpty() && use.value(from) < most)
      goal.miss(QStringLiteral("%1 [%2] %3 from %4").arg(character, first.reading, first.glosses.section(u';', 0, 0), from));
  }
  return goal;
}

ScriptGoal checkTraditionalReadings(const UnihanTable& unihan, const QList<CedictEntry>& entries,
                                    const QHash<QString, QString>& renderings,
                                    const QHash<QString, QString>& explanations) {
  const EntryIndex index(entries);
  ScriptGoal goal;
  QSet<QString> traditionals;
  // Measures each first-level character itself, together with the one-character traditional forms
  // of its entries.
  for (const QString& character : firstLevelCharacters(unihan)) {
    traditionals.insert(character);
    for (const CedictEntry* e : index.bySimplified.value(character))
      if (e->traditional.size() == 1) traditionals.insert(e->traditional);
  }
  auto readingsOf = [](const QList<GlossLine>& lines) {
    QSet<QString> readings;
    for (const GlossLine& line : lines) readings.insert(plainText(line.reading.toLower()));
    return readings;
  };
  for (const QString& traditional : traditionals) {
    const QList<const CedictEntry*> own = index.byTraditional.value(traditional);
    // A form without a code-page form has no entry in either file.
    if (own.isEmpty() || (!renderings.contains(traditional) && !explanations.contains(traditional))) continue;
    ++goal.counted;
    const QSet<QString> inRendering = readingsOf(renderingLines(renderings.value(traditional)));
    const QSet<QString> inExplanation = readingsOf(explanationLines(explanations.value(traditional)));
    for (const CedictEntry* e : own) {
      // As plain text, where a mark the code page lacks is a tone digit ("m1").
      const QString reading = plainText(pinyinWithToneMarks(e->pinyin).toLower());
      if (!inRendering.contains(reading) || !inExplanation.contains(reading)) {
        goal.miss(traditional + u' ' + reading);
        // One miss per form, naming the first missing reading.
        break;
      }
    }
  }
  return goal;
}

ScriptGoal checkMainGlosses(const UnihanTable& unihan, const QList<Headword>& headwords,
                            const QHash<QString, QString>& renderings) {
  QHash<QString, const Headword*> byForm;
  // With several one-character headwords of the same simplified form, the last one wins.
  for (const Headword& h : headwords)
    if (h.simplified.size() == 1) byForm.insert(h.simplified, &h);
  ScriptGoal goal;
  for (const QString& character : firstLevelCharacters(unihan)) {
    const Headword* h = byForm.value(character);
    if (!h) continue;
    for (const GlossLine& line : renderingLines(renderings.value(character))) {
      // Lines are matched to the headword's readings by exact reading. A line whose reading the
      // headword lacks is not counted.
      const auto source = std::find_if(h->readings.begin(), h->readings.end(), [&](const auto& r) { return r.first == line.reading; });
      if (source == h->readings.end()) continue;
      ++goal.counted;
      qsizetype kept = 0;
      for (const QString& g : source->second) {
        // Both the full gloss and the gloss without its form note have "|" read as "/", as the
        // rendering's glosses do, and either may stand whole or cut short.
        const QString full = QString(g).replace(u'|', u'/');
        const QString bare = withoutFormNote(g).replace(u'|', u'/');
        if (holdsGloss(line.glosses, full) || holdsGloss(line.glosses, bare) || holdsCutShort(line.glosses, full) ||
            holdsCutShort(line.glosses, bare))
          ++kept;
      }
      // A reading with one gloss needs one kept, and a reading with no glosses never misses.
      if (kept < std::min(kMainGlosses, source->second.size()))
        goal.miss(QStringLiteral("%1 [%2] %3").arg(character, line.reading, line.glosses));
    }
  }
  return goal;
}

int countToneDigitReferences(const QStringList& texts) {
  // Brackets hold 1 to 200 characters with no nested bracket, line break or "|". A bracket counts
  // when marking changes it and the marked form encodes in the code page; one text can add
  // several.
  static const QRegularExpression bracket(QStringLiteral("\\[[^\\[\\]\\r\\n|]{1,200}\\]"));
  int count = 0;
  for (const QString& text : texts) {
    const QString decoded = decodeHtmlReferences(text);
    for (const auto& m : bracket.globalMatch(decoded)) {
      const QString marked = markPinyinInBrackets(m.captured(0));
      if (marked != m.captured(0) && encodesInCodePage(marked)) ++count;
    }
  }
  return count;
}

ScriptGoal checkTraditionalWords(const QList<CedictEntry>& entries, const QSet<QString>& words) {
  ScriptGoal goal;
  QSet<QString> done;
  for (const CedictEntry& e : entries) {
    const QString& word = e.traditional;
    // Only distinct traditional words of two or more characters that differ from their simplified
    // form are checked.
    if (word.size() < 2 || word == e.simplified || done.contains(word)) continue;
    done.insert(word);
    // Words that do not encode in the code page, or whose bytes overflow the word field, cannot
    // have a record and are not counted.
    if (!encodesInCodePage(word) || codePageSize(word) > Tavrel::lexicon::WordRecord::Word.size) continue;
    ++goal.counted;
    if (!words.contains(word)) goal.miss(word);
  }
  return goal;
}

}  // namespace lxdtool
