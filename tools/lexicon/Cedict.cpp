#include "Cedict.h"

#include "Pinyin.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace lxdtool {

bool CedictEntry::isIdiom() const {
  for (const QString& g : glosses)
    if (g.contains(QStringLiteral("(idiom)"))) return true;
  return false;
}

bool CedictEntry::isOnlyVariant() const {
  static const QRegularExpression variant(QStringLiteral("^(old |archaic |Japanese )?variant of "));
  for (const QString& g : glosses)
    if (!variant.match(g).hasMatch()) return false;
  return !glosses.isEmpty();
}

QList<CedictEntry> parseCedict(QStringView text) {
  static const QRegularExpression line(QStringLiteral("^(\\S+) (\\S+) \\[([^\\]]*)\\] /(.*)/\\s*$"));
  // The bundled file is the body of a JavaScript template string: module.exports = `...`;
  if (text.startsWith(u"module.exports")) {
    const qsizetype open = text.indexOf(u'`');
    const qsizetype close = text.lastIndexOf(u'`');
    if (open >= 0 && close > open) text = text.sliced(open + 1, close - open - 1);
  }
  QList<CedictEntry> entries;
  for (QStringView raw : text.split(u'\n')) {
    if (raw.startsWith(u'#')) continue;
    const auto m = line.match(raw.trimmed());
    if (!m.hasMatch()) continue;
    CedictEntry e{m.captured(1), m.captured(2), m.captured(3), {}};
    for (const QString& g : m.captured(4).split(u'/', Qt::SkipEmptyParts))
      if (!g.trimmed().isEmpty()) e.glosses << g.trimmed();
    if (!e.glosses.isEmpty()) entries << e;
  }
  return entries;
}

QList<Headword> groupByHeadword(const QList<CedictEntry>& entries) {
  QHash<QString, QList<const CedictEntry*>> bySimplified;
  QStringList order;
  for (const CedictEntry& e : entries) {
    auto& list = bySimplified[e.simplified];
    if (list.isEmpty()) order << e.simplified;
    list << &e;
  }
  QList<Headword> headwords;
  headwords.reserve(order.size());
  for (const QString& simplified : order) {
    const auto& list = bySimplified[simplified];
    const bool hasOwnSense = std::any_of(list.begin(), list.end(),
                                         [](const CedictEntry* e) { return !e->isOnlyVariant(); });
    Headword h{simplified, {}, {}, {}, false};
    for (const CedictEntry* e : list) {
      if (e->traditional != simplified && !h.traditionalForms.contains(e->traditional))
        h.traditionalForms << e->traditional;
      if (hasOwnSense && e->isOnlyVariant()) continue;
      if (h.traditional.isEmpty()) h.traditional = e->traditional;
      h.idiom = h.idiom || e->isIdiom();
      const QString reading = pinyinWithToneMarks(e->pinyin);
      auto group = std::find_if(h.readings.begin(), h.readings.end(),
                                [&](const auto& g) { return g.first == reading; });
      if (group == h.readings.end()) group = h.readings.insert(h.readings.end(), {reading, {}});
      for (const QString& g : e->glosses) {
        const QString marked = markPinyinInBrackets(g);
        if (!group->second.contains(marked)) group->second << marked;
      }
    }
    headwords << h;
  }
  return headwords;
}

}  // namespace lxdtool
