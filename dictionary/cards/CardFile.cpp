// SPDX-License-Identifier: MIT
#include "dictionary/cards/CardFile.h"

#include "dictionary/cards/CardFileFormat.h"
#include "platform/CodePage.h"

#include <QtEndian>

#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>

namespace Tavrel::cards {
namespace {

using platform::OutlineElement;

// No bounds check is made here: the four bytes from `at` must lie within `bytes`.
std::uint32_t readUint32(QByteArrayView bytes, qsizetype at) {
  return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
}

// Reads the numbers and single-letter commands of a path or a median line one by one.
class Tokens {
 public:
  // Holds pointers into `text`, so the viewed bytes must outlive the Tokens.
  explicit Tokens(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool atEnd() {
    skipSeparators();
    return p_ == end_;
  }
  // The command letter at the read position, or 0 when a number is there.
  char command() {
    skipSeparators();
    // A letter is returned and passed over; a number is left unread. So a command must come before
    // each group of points: "L 1 2 3 4" reads one LineTo, then fails on the 3, which is no
    // command.
    return p_ != end_ && std::isalpha(static_cast<unsigned char>(*p_)) ? *p_++ : 0;
  }
  std::optional<double> number() {
    skipSeparators();
    double value = 0;
    // from_chars takes a leading minus but no plus, and never skips separators itself. On failure
    // the read position stays where it was.
    const auto [next, error] = std::from_chars(p_, end_, value);
    if (error != std::errc()) return std::nullopt;
    p_ = next;
    return value;
  }
  // A point in the data's square, turned into the view's.
  std::optional<QPointF> point() {
    const auto x = number();
    const auto y = number();
    if (!x || !y) return std::nullopt;
    // y is mirrored about the baseline, for example: y 900 becomes 0, y 0 becomes 900 and y -124
    // becomes 1024.
    return QPointF(*x, format::kDataBaseline - *y);
  }

 private:
  void skipSeparators() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == ',')) ++p_;
  }
  const char* p_;
  const char* end_;
};

// How many points each path command takes.
std::optional<std::pair<OutlineElement::Kind, int>> commandKind(char command) {
  // Pairs each known letter with its kind and its number of points; any other letter, or 0 for a
  // number, gives nothing.
  switch (command) {
    case 'M': return std::pair{OutlineElement::Kind::MoveTo, 1};
    case 'L': return std::pair{OutlineElement::Kind::LineTo, 1};
    case 'Q': return std::pair{OutlineElement::Kind::QuadTo, 2};
    case 'C': return std::pair{OutlineElement::Kind::CubicTo, 3};
    case 'Z': return std::pair{OutlineElement::Kind::Close, 0};
    default: return std::nullopt;
  }
}

QList<QByteArrayView> splitAt(QByteArrayView text, char separator) {
  QList<QByteArrayView> parts;
  // `<=` yields one more part after a trailing separator: "a b " gives "a", "b" and an empty part.
  // Empty text gives one empty part.
  for (qsizetype at = 0; at <= text.size();) {
    qsizetype end = text.indexOf(separator, at);
    if (end < 0) end = text.size();
    parts.append(text.sliced(at, end - at));
    at = end + 1;
  }
  return parts;
}

// Text from_chars cannot read leaves the value at 0, so an empty or unreadable field counts as 0.
int countOf(QByteArrayView field) {
  int value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

// Applies one line of a record to the entry; false for a line the entry cannot take.
bool applyLine(QByteArrayView line, CardEntry& entry) {
  // Empty lines are skipped without changing the entry, such as the empty part splitAt makes after
  // a record's final LF.
  if (line.size() < 1) return true;
  // The value starts after the key letter and one separating character. A line of two characters
  // or fewer has an empty value.
  const QByteArrayView value = line.size() > 2 ? line.sliced(2) : QByteArrayView();
  switch (format::Key(line[0])) {
    case format::Key::Outline: {
      auto outline = outlineOfPath(value);
      if (!outline) return false;
      entry.strokes.append({*outline, {}});
      return true;
    }
    case format::Key::Median: {
      // Each median goes to the first outline still without one. A median with no outline waiting,
      // or one that cannot be read, rejects the record.
      auto median = medianOfText(value);
      // Medians follow the outlines, one for each.
      for (platform::StrokeShape& stroke : entry.strokes)
        if (stroke.median.isEmpty()) {
          if (!median) return false;
          stroke.median = *median;
          return true;
        }
      return false;
    }
    case format::Key::Order: entry.order = QString::fromLatin1(value); return true;
    case format::Key::TaiwanOrder: entry.taiwanOrder = QString::fromLatin1(value); return true;
    case format::Key::Counts: {
      const QList<QByteArrayView> counts = splitAt(value, ' ');
      // Exactly four space-separated counts, in the order animation, Mainland order, Taiwan order,
      // character file.
      if (counts.size() != 4) return false;
      entry.animationCount = countOf(counts[0]);
      entry.orderCount = countOf(counts[1]);
      entry.taiwanCount = countOf(counts[2]);
      entry.fileCount = countOf(counts[3]);
      return true;
    }
    case format::Key::Disagree: entry.sourcesDisagree = true; return true;
    case format::Key::CommonRank: entry.commonRank = countOf(value); return true;
    case format::Key::Word: {
      // Word lines are in the code page, unlike the other values, which are read as Latin-1.
      const QString text = platform::fromAnsi(value);
      const qsizetype tab = text.indexOf(u'\t');
      // Without a tab, left(-1) keeps the whole text as the word and the reading stays empty.
      entry.words.append({text.left(tab), tab < 0 ? QString() : text.mid(tab + 1)});
      return true;
    }
  }
  // A key outside the enum ends up here, so find() rejects any record that holds an unknown key.
  return false;
}

}  // namespace

// Each round reads one command letter, then exactly as many points as that command takes. An
// unknown letter, or a missing or unreadable coordinate, fails the whole path.
std::optional<QList<OutlineElement>> outlineOfPath(QByteArrayView path) {
  Tokens tokens(path);
  QList<OutlineElement> outline;
  while (!tokens.atEnd()) {
    const auto kind = commandKind(tokens.command());
    if (!kind) return std::nullopt;
    OutlineElement element;
    element.kind = kind->first;
    for (int i = 0; i < kind->second; ++i) {
      const auto point = tokens.point();
      if (!point) return std::nullopt;
      element.points[std::size_t(i)] = *point;
    }
    outline.append(element);
  }
  // A path that is empty, or that does not begin with M, gives nothing.
  if (outline.isEmpty() || outline.front().kind != OutlineElement::Kind::MoveTo) return std::nullopt;
  return outline;
}

// Reads number pairs until the text ends. An odd count of numbers fails on the last point, and
// text with no point gives nothing.
std::optional<platform::Polyline> medianOfText(QByteArrayView text) {
  Tokens tokens(text);
  platform::Polyline median;
  while (!tokens.atEnd()) {
    const auto point = tokens.point();
    if (!point) return std::nullopt;
    median.append(*point);
  }
  if (median.isEmpty()) return std::nullopt;
  return median;
}

CardFile::CardFile(const QString& path) : file_(path) {
  const QByteArrayView bytes = file_.bytes();
  // A file shorter than the header, or without the magic, leaves count_ at 0. isEmpty() then holds
  // and find() finds nothing.
  if (bytes.size() < format::kHeaderSize || std::memcmp(bytes.data(), format::kMagic, sizeof format::kMagic) != 0)
    return;
  const std::uint32_t count = readUint32(bytes, sizeof format::kMagic);
  // The stated count must fit in the bytes after the header, so the index lies within the file.
  // For example, a 48-byte file allows at most (48 - 12) / 12 = 3 entries.
  if (count > std::uint32_t((bytes.size() - format::kHeaderSize) / format::kIndexEntrySize)) return;
  count_ = int(count);
}

char32_t CardFile::codePointAt(int index) const {
  // Unchecked: `index` must be 0 to entryCount() - 1, since the index is only known to hold count_
  // entries.
  return readUint32(file_.bytes(), format::kHeaderSize + qsizetype(index) * format::kIndexEntrySize);
}

std::optional<QByteArrayView> CardFile::recordAt(int index) const {
  const QByteArrayView bytes = file_.bytes();
  const qsizetype at = format::kHeaderSize + qsizetype(index) * format::kIndexEntrySize;
  // Each index entry holds the code point, the offset and the length, at +0, +4 and +8.
  const qsizetype offset = readUint32(bytes, at + 4), length = readUint32(bytes, at + 8);
  // Checking length against size - offset, instead of offset + length against size, cannot
  // overflow. A record that ends exactly at the file's end passes.
  if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
  return bytes.sliced(offset, length);
}

StoredOrders CardFile::strokeOrdersAt(int index) const {
  // The sequences follow the outlines and medians, near the end of the record: its lines are read
  // from the last one back to the first median, so that the outlines are never read.
  StoredOrders orders;
  const auto record = recordAt(index);
  if (!record) return orders;
  const std::string_view text(record->data(), std::size_t(record->size()));
  for (std::size_t end = text.size(); end > 0;) {
    // For "O hs\nT sh\n" (10 bytes), the first pass finds the final LF and reads an empty line.
    // Later passes read "T sh" from 5 to 9, then "O hs" from 0 to 4.
    const std::size_t newline = text.rfind('\n', end - 1);
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view line = text.substr(start, end - start);
    // `end` moves onto the LF before the line just read, so the next rfind starts one byte before
    // it.
    end = start == 0 ? 0 : start - 1;
    // Lines too short to hold a key and a separator are skipped, blank ones included.
    if (line.size() < 2) continue;
    const auto value = [&] { return QByteArray(line.data() + 2, qsizetype(line.size() - 2)); };
    const auto key = format::Key(line[0]);
    if (key == format::Key::Order) orders.order = value();
    else if (key == format::Key::TaiwanOrder) orders.taiwanOrder = value();
    else if (key == format::Key::Median || key == format::Key::Outline) break;
  }
  return orders;
}

std::optional<CardEntry> CardFile::find(const QString& character) const {
  const QList<uint> codePoints = character.toUcs4();
  if (codePoints.size() != 1 || count_ == 0) return std::nullopt;
  // A lower-bound search: for code points 10, 20 and 30 and a search for 20, low and high close on
  // index 1. A search for 25 closes on 2, which then fails the equality check.
  int low = 0, high = count_;  // the first entry not below the code point
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (codePointAt(middle) < codePoints[0]) low = middle + 1;
    else high = middle;
  }
  if (low == count_ || codePointAt(low) != codePoints[0]) return std::nullopt;
  const auto record = recordAt(low);
  if (!record) return std::nullopt;
  CardEntry entry;
  // Every line must apply. One line the entry cannot take makes the whole character unknown rather
  // than partly filled.
  for (QByteArrayView line : splitAt(*record, '\n'))
    if (!applyLine(line, entry)) return std::nullopt;
  // An outline left without a median also rejects the entry, so callers find every stroke
  // complete.
  for (const platform::StrokeShape& stroke : entry.strokes)
    if (stroke.median.isEmpty()) return std::nullopt;
  return entry;
}

}  // namespace Tavrel::cards
