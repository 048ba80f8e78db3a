// SPDX-License-Identifier: MIT
#include "dictionary/cards/CardText.h"

#include <QStringList>

namespace Tavrel::cards {
namespace {

// The five stroke kinds of a sequence, by their letter.
struct StrokeName {
  char16_t letter;
  const char16_t* name;
};
// Each of the letters h, s, p, n and z paired with the stroke name strokeNames shows for it.
constexpr StrokeName kStrokeNames[] = {{u'h', u"横"}, {u's', u"竖"}, {u'p', u"撇"}, {u'n', u"点"}, {u'z', u"折"}};

QString text(const char16_t* literal) { return QString::fromUtf16(literal); }

}  // namespace

// Letters outside the table are dropped, so "hxs" names two strokes. The names are joined with an
// ideographic comma.
QString strokeNames(const QString& order) {
  QStringList names;
  for (QChar letter : order)
    for (const StrokeName& s : kStrokeNames)
      if (letter == s.letter) names << text(s.name);
  return names.join(u"、");
}

QString orderText(const CardEntry& entry) {
  if (entry.order.isEmpty()) return {};
  if (entry.taiwanOrder.isEmpty())
    return text(u"笔顺（%1 笔）：%2").arg(entry.order.size()).arg(strokeNames(entry.order));
  return text(u"大陆笔顺（%1 笔）：%2\n台湾笔顺（%3 笔）：%4")
      .arg(entry.order.size())
      .arg(strokeNames(entry.order))
      .arg(entry.taiwanOrder.size())
      .arg(strokeNames(entry.taiwanOrder));
}

QString readingsText(const QString& pinyinField) {
  QStringList readings;
  // Empty parts between commas are skipped and each reading is trimmed, so "yī, yí,," gives two
  // readings. They are joined with an ideographic space.
  for (const QString& r : pinyinField.split(u',', Qt::SkipEmptyParts)) readings << r.trimmed();
  return readings.join(u"　");
}

QString levelText(suggest::CharacterLevel level, int commonRank) {
  QString out;
  // A level outside these three leaves the text empty before the rank.
  switch (level) {
    case suggest::CharacterLevel::Common: out = text(u"GB 2312 一级字（常用）"); break;
    case suggest::CharacterLevel::Secondary: out = text(u"GB 2312 二级字（次常用）"); break;
    case suggest::CharacterLevel::Rare: out = text(u"不在 GB 2312 内"); break;
  }
  // A rank of 0, for a character outside the list, adds nothing.
  if (commonRank > 0) out += text(u"；3500 常用字第 %1 号").arg(commonRank);
  return out;
}

QString disagreementText(const CardEntry& entry) {
  if (!entry.sourcesDisagree) return {};
  // The animation's count is always given. Each other count appears only where it is non-zero,
  // since 0 means that source has none.
  QString counts = text(u"笔顺动画 %1 笔").arg(entry.animationCount);
  if (entry.orderCount) counts += text(u"，笔顺表 %1 笔").arg(entry.orderCount);
  if (entry.taiwanCount) counts += text(u"（台湾 %1 笔）").arg(entry.taiwanCount);
  if (entry.fileCount) counts += text(u"，字典 %1 笔").arg(entry.fileCount);
  return text(u"※ 各来源的笔画数不一：%1。").arg(counts);
}

QString wordsText(const QList<CardWord>& words) {
  QStringList lines;
  // A word without a reading stands alone; otherwise an ideographic space separates the word from
  // its reading.
  for (const CardWord& w : words) lines << (w.reading.isEmpty() ? w.word : w.word + u'\u3000' + w.reading);
  return lines.join(u'\n');
}

}  // namespace Tavrel::cards
