// SPDX-License-Identifier: MIT
#include "cards/CardFileWriter.h"

#include "dictionary/cards/CardFileFormat.h"
#include "platform/CodePage.h"

#include <QtEndian>

namespace lxdtool::cards {
namespace {

namespace format = Tavrel::cards::format;

// A line is the key byte, then a space and the value when there is one, then '\n'. An empty value
// gives just the key and the newline.
void addLine(QByteArray& record, format::Key key, const QByteArray& value = {}) {
  record += char(key);
  if (!value.isEmpty()) record += ' ' + value;
  record += '\n';
}

// Each number is written as four bytes, least significant first.
void addUint32(QByteArray& out, std::uint32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

int animationCount(const CardFacts& facts) { return facts.animation ? int(facts.animation->outlines.size()) : 0; }

}  // namespace

// The counts agree with the mainland order, or with a Taiwan order when one exists. For example, 5
// animation strokes with a mainland order of 6 and a Taiwan order of 5 agree, while 5 strokes with
// a mainland order of 6 and no Taiwan order disagree.
bool countsDisagree(const CardFacts& facts) {
  if (!facts.animation || !facts.orders) return false;
  const int count = animationCount(facts);
  return count != facts.orders->mainland.size() && (facts.orders->taiwan.isEmpty() || count != facts.orders->taiwan.size());
}

QByteArray cardRecord(const CardFacts& facts) {
  QByteArray record;
  if (facts.animation) {
    for (const QByteArray& outline : facts.animation->outlines) addLine(record, format::Key::Outline, outline);
    for (const QByteArray& median : facts.animation->medians) addLine(record, format::Key::Median, median);
  }
  if (facts.orders) {
    addLine(record, format::Key::Order, facts.orders->mainland.toLatin1());
    if (!facts.orders->taiwan.isEmpty()) addLine(record, format::Key::TaiwanOrder, facts.orders->taiwan.toLatin1());
  }
  // A source that is absent is written as a count of 0.
  const qsizetype mainland = facts.orders ? facts.orders->mainland.size() : 0;
  const qsizetype taiwan = facts.orders ? facts.orders->taiwan.size() : 0;
  // The counts are animation strokes, mainland length, Taiwan length and the character file's
  // count, separated by spaces, as in "5 5 0 5".
  addLine(record, format::Key::Counts,
          QByteArray::number(animationCount(facts)) + ' ' + QByteArray::number(mainland) + ' ' +
              QByteArray::number(taiwan) + ' ' + QByteArray::number(facts.fileCount));
  if (countsDisagree(facts)) addLine(record, format::Key::Disagree);
  if (facts.commonRank > 0) addLine(record, format::Key::CommonRank, QByteArray::number(facts.commonRank));
  for (const QString& word : facts.words) {
    const QByteArray bytes = platform::toAnsi(word);
    // A word the code page cannot hold, or one with a line break, has no place in the record.
    if (!bytes.contains('\n') && platform::fromAnsi(bytes) == word) addLine(record, format::Key::Word, bytes);
  }
  return record;
}

// The file is the magic, the record count, one index entry per record (code point, offset, size),
// and then the records. QMap iterates in ascending code point order, so the index is sorted by
// code point.
QByteArray cardFile(const QMap<char32_t, QByteArray>& records) {
  QByteArray out(format::kMagic, sizeof format::kMagic);
  addUint32(out, std::uint32_t(records.size()));
  // The first record begins right after the header and the whole index. Each next offset adds the
  // previous record's size.
  std::uint32_t offset = std::uint32_t(format::kHeaderSize + records.size() * format::kIndexEntrySize);
  for (auto it = records.cbegin(); it != records.cend(); ++it) {
    addUint32(out, it.key());
    addUint32(out, offset);
    addUint32(out, std::uint32_t(it->size()));
    offset += std::uint32_t(it->size());
  }
  // The records are appended in the same order the index was written, so the offsets point at
  // them.
  for (const QByteArray& record : records) out += record;
  return out;
}

}  // namespace lxdtool::cards
