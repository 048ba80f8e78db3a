// SPDX-License-Identifier: MIT
#include "Cedict.h"

#include "Pinyin.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace lxdtool {

// True when any gloss contains "(idiom)" anywhere in its text.
bool CedictEntry::isIdiom() const {
  for (const QString& g : glosses)
    if (g.contains(QStringLiteral("(idiom)"))) return true;
  return false;
}

// Returns false at the first gloss that is not a variant pointer. An entry with no glosses gives
// false rather than true.
bool CedictEntry::isOnlyVariant() const {
  // Unlike isCrossReference, this does not count "erhua variant of", "see" or "used in".
  static const QRegularExpression variant(QStringLiteral("^(old |archaic |Japanese )?variant of "));
  for (const QString& g : glosses)
    if (!variant.match(g).hasMatch()) return false;
  return !glosses.isEmpty();
}

QList<CedictEntry> parseCedict(QStringView text) {
  // Captures the traditional form, the simplified form, the bracketed pinyin and the glosses. For
  // example, "後來 后来 [hou4 lai2] /afterwards/later/" gives the glosses "afterwards" and "later".
  static const QRegularExpression line(QStringLiteral("^(\\S+) (\\S+) \\[([^\\]]*)\\] /(.*)/\\s*$"));
  // The bundled file is the body of a JavaScript template string: module.exports = `...`;
  if (text.startsWith(u"module.exports")) {
    // Keeps what lies between the first and last backtick. Without such a pair, the text is used
    // whole.
    const qsizetype open = text.indexOf(u'`');
    const qsizetype close = text.lastIndexOf(u'`');
    if (open >= 0 && close > open) text = text.sliced(open + 1, close - open - 1);
  }
  QList<CedictEntry> entries;
  // Lines are split on \n only. The trimmed() below drops a trailing \r before the match.
  for (QStringView raw : text.split(u'\n')) {
    // The comment test runs before trimming, so only a # in the first column marks a comment line.
    if (raw.startsWith(u'#')) continue;
    const auto m = line.match(raw.trimmed());
    if (!m.hasMatch()) continue;
    CedictEntry e{m.captured(1), m.captured(2), m.captured(3), {}};
    // Blank glosses are dropped. An entry left with none is not kept.
    for (const QString& g : m.captured(4).split(u'/', Qt::SkipEmptyParts))
      if (!g.trimmed().isEmpty()) e.glosses << g.trimmed();
    if (!e.glosses.isEmpty()) entries << e;
  }
  return entries;
}

namespace {

// Broader than isOnlyVariant's test: it also matches erhua variants, "see", "see also" and "used
// in", each followed by a space.
bool isCrossReference(const QString& gloss) {
  static const QRegularExpression pointer(QStringLiteral("^((old |archaic |Japanese |erhua )?variant of|see( also)?|used in) "));
  return pointer.match(gloss).hasMatch();
}

// The entries by traditional and by simplified form, to answer cross-references.
class CrossReferences {
 public:
  // Holds pointers into entries, so that list must outlive this object. An entry whose two forms
  // are equal is filed once.
  explicit CrossReferences(const QList<CedictEntry>& entries) {
    for (const CedictEntry& e : entries) {
      byForm_[e.traditional] << &e;
      if (e.simplified != e.traditional) byForm_[e.simplified] << &e;
    }
  }

  // "variant of 裡|里[li3]" gives "variant of 裡|里[li3]: inside": the first sense of the entry
  // pointed at (of its reading when the pointer gives one) that is not itself a pointer.
  QString answered(const QString& gloss) const {
    // The whole gloss must be the pointer. Because the form cannot contain spaces, "see X and Y"
    // does not match and is returned unchanged.
    static const QRegularExpression pointer(QStringLiteral(
        "^(?:(?:old |archaic |Japanese |erhua )?variant of|see(?: also)?|used in) ([^\\[\\s,;]+?)(?:\\[([^\\]]+)\\])?$"));
    const auto m = pointer.match(gloss);
    if (!m.hasMatch()) return gloss;
    // Candidates are looked up by the first form. The second form, when given, must equal the
    // candidate's simplified form.
    const QStringList forms = m.captured(1).split(u'|');
    const QString pinyin = m.captured(2).toLower();
    // The first candidate in source order that has a non-pointer sense wins. A chain of pointers
    // is not followed.
    for (const CedictEntry* e : byForm_.value(forms.first())) {
      if (forms.size() > 1 && e->simplified != forms[1]) continue;
      if (!pinyin.isEmpty() && e->pinyin.toLower() != pinyin) continue;
      for (const QString& sense : e->glosses)
        if (!isCrossReference(sense)) return gloss + QStringLiteral(": ") + sense;
    }
    return gloss;
  }

 private:
  QHash<QString, QList<const CedictEntry*>> byForm_;
};

}  // namespace

QString displayedGloss(const QString& gloss) {
  QString shown = markPinyinInBrackets(gloss);
  // Only a leading "CL:" is replaced.
  if (shown.startsWith(QStringLiteral("CL:"))) shown.replace(0, 3, QStringLiteral("量词:"));
  return shown;
}

QHash<QString, int> traditionalCharacterUse(const QList<CedictEntry>& entries) {
  QHash<QString, int> use;
  for (const CedictEntry& e : entries) {
    // Single-character entries are skipped, and each character counts once per entry: "謝謝" adds 1
    // to 謝, not 2.
    if (e.traditional.size() < 2) continue;
    QSet<QChar> counted;
    for (QChar c : e.traditional)
      if (!counted.contains(c)) {
        counted.insert(c);
        ++use[QString(c)];
      }
  }
  return use;
}

QList<Headword> groupByHeadword(const QList<CedictEntry>& entries) {
  const CrossReferences references(entries);
  const QHash<QString, int> use = traditionalCharacterUse(entries);
  // Per form, the indexes of its entries in source order.
  QHash<QString, QList<qsizetype>> byForm;
  QStringList simplifiedOrder, traditionalOrder;
  // First pass: every entry goes under its simplified form, and forms are kept in order of first
  // appearance.
  for (qsizetype i = 0; i < entries.size(); ++i) {
    auto& list = byForm[entries[i].simplified];
    if (list.isEmpty()) simplifiedOrder << entries[i].simplified;
    list << i;
  }
  // Second pass: an entry is also filed under a differing traditional form. If that form is
  // already some entry's simplified form, the index joins the same list, and the form keeps its
  // place in simplifiedOrder.
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const CedictEntry& e = entries[i];
    if (e.traditional == e.simplified) continue;
    auto& list = byForm[e.traditional];
    if (list.isEmpty()) traditionalOrder << e.traditional;
    if (!list.contains(i)) list << i;
  }

  QList<Headword> headwords;
  headwords.reserve(simplifiedOrder.size() + traditionalOrder.size());
  for (const QStringList* order : {&simplifiedOrder, &traditionalOrder}) {
    for (const QString& form : *order) {
      QList<qsizetype> list = byForm[form];
      // Restores source order, since the second pass may append indexes that come before ones
      // already in the list.
      std::sort(list.begin(), list.end());
      // The sort is stable, so ties keep source order. For example, with 後 counted 120 times and 后
      // 30, the 後 entries come before the 后 entries under 后.
      if (form.size() == 1)
        std::stable_sort(list.begin(), list.end(), [&](qsizetype a, qsizetype b) {
          return use.value(entries[a].traditional) > use.value(entries[b].traditional);
        });
      // The readings given by entries of their own: a pure pointer of such a reading is left out.
      QSet<QString> ownReadings;
      // The readings compared here are the raw tone-number pinyin, not the tone-marked form.
      for (qsizetype i : list)
        if (!entries[i].isOnlyVariant()) ownReadings.insert(entries[i].pinyin);
      Headword h;
      h.simplified = form;
      h.traditionalOnly = order == &traditionalOrder;
      for (qsizetype i : list) {
        const CedictEntry& e = entries[i];
        // otherForm is taken from the first entry in sorted order.
        if (h.traditionalOnly && h.otherForm.isEmpty()) h.otherForm = e.simplified;
        if (!h.traditionalOnly && e.simplified == form && e.traditional != form && !h.traditionalForms.contains(e.traditional))
          h.traditionalForms << e.traditional;
        // A pure pointer is dropped when an entry with senses of its own gives the same reading.
        // It still contributes traditionalForms above.
        if (e.isOnlyVariant() && ownReadings.contains(e.pinyin)) continue;
        if (h.traditional.isEmpty()) h.traditional = e.traditional;
        h.idiom = h.idiom || e.isIdiom();
        const QString reading = pinyinWithToneMarks(e.pinyin);
        // Readings are grouped by their tone-marked form, in order of first appearance.
        auto group = std::find_if(h.readings.begin(), h.readings.end(), [&](const auto& g) { return g.first == reading; });
        if (group == h.readings.end()) group = h.readings.insert(h.readings.end(), {reading, {}});
        for (const QString& g : e.glosses) {
          // Duplicates are checked after the pointer is answered and the gloss is rewritten, so
          // two glosses that end up identical appear once.
          const QString shown = displayedGloss(references.answered(g));
          if (!group->second.contains(shown)) group->second << shown;
        }
      }
      headwords << h;
    }
  }
  return headwords;
}

}  // namespace lxdtool
