// SPDX-License-Identifier: MIT
#include "dictionary/suggest/SuggestionIndex.h"

#include <QSet>

#include <algorithm>

namespace Tavrel::suggest {
namespace {

// Ends each reading among an entry's codes; no syllable has this code (tones stop at 5).
constexpr std::uint16_t kReadingEnd = 0xFFFF;
constexpr std::size_t kLetters = 26;
// A text's length is stored in one 16-bit character ahead of it, so longer texts are cut to this
// many characters.
constexpr qsizetype kMaxTextLength = 0xFFFF;

// 'a' gives 0 and 'z' 25; only call it for a to z.
std::size_t letterSlot(char letter) { return std::size_t(letter - 'a'); }

bool isLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// "abc" adds the character 3 then abc; an empty text adds only the character 0.
void SuggestionIndex::store(const QString& text) {
  const QString kept = text.left(kMaxTextLength);
  text_ += QChar(char16_t(kept.size()));
  text_ += kept;
}

void SuggestionIndex::reserve(std::size_t entries) {
  constexpr std::size_t kTextPerEntry = 6;  // the key's length and a word of three characters, and the word's length
  constexpr std::size_t kCodesPerEntry = 4;
  entries_.reserve(entries);
  text_.reserve(qsizetype(entries * kTextPerEntry));
  codes_.reserve(entries * kCodesPerEntry);
}

void SuggestionIndex::add(const IndexEntry& entry) {
  Stored s{};
  // Lower-cased to compare with the lower-cased prefix; the word is stored empty when equal to
  // this key, so key "Paris" with no word still stores "Paris", which differs from "paris".
  const QString key = entry.key.toLower();
  s.text = std::uint32_t(text_.size());
  store(key);
  const QString& word = entry.word.isEmpty() ? entry.key : entry.word;
  store(word == key ? QString() : word);
  s.codes = std::uint32_t(codes_.size());
  // Each non-empty reading's codes end with kReadingEnd; an entry without readings owns no codes,
  // so its codes and codesEnd are equal.
  for (const auto& reading : entry.readings) {
    if (reading.empty()) continue;
    for (const Syllable& syllable : reading) codes_.push_back(syllables_.code(syllable));
    codes_.push_back(kReadingEnd);
  }
  s.commonness = entry.commonness;
  s.where = entry.where;
  s.onlyInFull = entry.onlyInFull;
  entries_.push_back(s);
}

QStringView SuggestionIndex::keyOf(std::uint32_t entry) const {
  const std::uint32_t at = entries_[entry].text;
  return QStringView(text_).sliced(at + 1, text_[at].unicode());
}

// The word's length follows the key: key "ab" stored at 10 has its length at 10, letters at 11 and
// 12, and the word's length at 13.
QStringView SuggestionIndex::wordOf(std::uint32_t entry) const {
  const std::uint32_t at = entries_[entry].text;
  const std::uint32_t wordAt = at + 1 + text_[at].unicode();
  const qsizetype length = text_[wordAt].unicode();
  return length ? QStringView(text_).sliced(wordAt + 1, length) : keyOf(entry);
}

// Codes are appended in add order, so an entry's codes end where the next entry's begin.
std::uint32_t SuggestionIndex::codesEnd(std::uint32_t entry) const {
  return entry + 1 < entries_.size() ? entries_[entry + 1].codes : std::uint32_t(codes_.size());
}

void SuggestionIndex::finish() {
  text_.squeeze();
  entries_.shrink_to_fit();
  codes_.shrink_to_fit();
  byKey_.resize(entries_.size());
  for (std::uint32_t i = 0; i < byKey_.size(); ++i) byKey_[i] = i;
  // Stable, so entries with equal keys keep the order they were added in; findByBeginning's binary
  // search needs this order.
  std::stable_sort(byKey_.begin(), byKey_.end(), [this](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); });

  // Each entry goes once into the bucket of each distinct first letter of its readings' first
  // syllables: readings dian nao and tian put it under d and t.
  byInitial_.assign(kLetters, {});
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    bool seen[kLetters] = {};
    bool readingStarts = true;
    for (std::uint32_t c = entries_[i].codes; c < codesEnd(i); ++c) {
      if (codes_[c] == kReadingEnd) {
        readingStarts = true;
        continue;
      }
      if (!readingStarts) continue;
      readingStarts = false;
      const std::string& letters = syllables_.letters(codes_[c]);
      if (letters.empty() || !isLowerLetter(letters[0]) || seen[letterSlot(letters[0])]) continue;
      seen[letterSlot(letters[0])] = true;
      byInitial_[letterSlot(letters[0])].push_back(i);
    }
  }
  for (auto& bucket : byInitial_) bucket.shrink_to_fit();
}

std::size_t SuggestionIndex::memoryBytes() const {
  std::size_t bytes = std::size_t(text_.capacity()) * sizeof(QChar) + entries_.capacity() * sizeof(Stored) +
                      syllables_.memoryBytes() +
                      codes_.capacity() * sizeof(std::uint16_t) + byKey_.capacity() * sizeof(std::uint32_t);
  for (const auto& bucket : byInitial_) bytes += bucket.capacity() * sizeof(std::uint32_t);
  return bytes;
}

// Keys beginning with the prefix lie together in byKey_, starting at the first key not less than
// it.
void SuggestionIndex::findByBeginning(const QString& typed, std::vector<Found>& found) const {
  const QString prefix = typed.toLower();
  auto it = std::lower_bound(byKey_.begin(), byKey_.end(), prefix,
                             [this](std::uint32_t e, const QString& p) { return keyOf(e) < QStringView(p); });
  for (; it != byKey_.end() && keyOf(*it).startsWith(prefix); ++it)
    found.push_back({*it, keyOf(*it).size() == prefix.size(), keyOf(*it).size() == prefix.size()});
}

PinyinMatch SuggestionIndex::bestReading(const TypedPinyin& typed, std::uint32_t entry) const {
  PinyinMatch best = PinyinMatch::None;
  std::uint32_t start = entries_[entry].codes;
  const std::uint32_t end = codesEnd(entry);
  // Each kReadingEnd closes the reading since start; the loop stops at the first Exact, which no
  // reading can beat.
  for (std::uint32_t c = start; c < end; ++c) {
    if (codes_[c] != kReadingEnd) continue;
    const PinyinMatch m = matchPinyin(typed, std::span(codes_).subspan(start, c - start), syllables_);
    if (m > best) best = m;
    if (best == PinyinMatch::Exact) break;
    start = c + 1;
  }
  return best;
}

void SuggestionIndex::findByPinyin(const TypedPinyin& typed, std::vector<Found>& found) const {
  const std::size_t before = found.size();
  auto test = [&](std::uint32_t entry) {
    const PinyinMatch m = bestReading(typed, entry);
    if (m != PinyinMatch::None) found.push_back({entry, m >= PinyinMatch::Whole, m == PinyinMatch::Exact});
  };
  // Typing on only narrows the finds, so then only the last finds are tested; otherwise the bucket
  // of the first typed letter.
  if (!lastTyped_.empty() && lastTyped_.isBeginningOf(typed)) {
    for (const Found& f : lastFound_) test(f.entry);
  } else if (isLowerLetter(typed.letters[0])) {
    for (std::uint32_t entry : byInitial_[letterSlot(typed.letters[0])]) test(entry);
  }
  lastTyped_ = typed;
  // Only this call's pinyin finds are kept, not the beginning finds pushed before.
  lastFound_.assign(found.begin() + std::ptrdiff_t(before), found.end());
}

std::vector<IndexRow> SuggestionIndex::ranked(std::vector<Found>& found, int limit) const {
  // Whole before partial, exact before not, then more common, shorter key, and lower entry number,
  // which makes the order total.
  auto better = [this](const Found& a, const Found& b) {
    if (a.whole != b.whole) return a.whole;
    if (a.exact != b.exact) return a.exact;
    const Stored& x = entries_[a.entry];
    const Stored& y = entries_[b.entry];
    if (x.commonness != y.commonness) return x.commonness > y.commonness;
    const qsizetype xLength = keyOf(a.entry).size(), yLength = keyOf(b.entry).size();
    if (xLength != yLength) return xLength < yLength;
    return a.entry < b.entry;
  };
  // Only the head is ordered at first: the rows come from it unless many words repeat.
  const auto head = std::ptrdiff_t(std::min(found.size(), std::size_t(limit) * 4));
  std::partial_sort(found.begin(), found.begin() + head, found.end(), better);
  std::vector<IndexRow> rows;
  QSet<QStringView> words;
  for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(found.size()) && int(rows.size()) < limit; ++i) {
    if (i == head) std::sort(found.begin() + head, found.end(), better);
    const Found& f = found[std::size_t(i)];
    if (entries_[f.entry].onlyInFull && !f.exact) continue;
    const QStringView word = wordOf(f.entry);
    // A word found by both searches, or shared by entries, comes once, at its best place.
    if (words.contains(word)) continue;
    words.insert(word);
    rows.push_back({word.toString(), entries_[f.entry].where, word.compare(keyOf(f.entry), Qt::CaseInsensitive) != 0});
  }
  return rows;
}

std::vector<IndexRow> SuggestionIndex::find(const QString& typed, int limit) const {
  const QString text = typed.trimmed();
  // Both searches add to one list, so an entry may be in it twice; ranked keeps its word once.
  if (text.isEmpty() || limit <= 0) return {};
  std::vector<Found> found;
  findByBeginning(text, found);
  const TypedPinyin pinyin = typedPinyin(text);
  if (!pinyin.empty()) findByPinyin(pinyin, found);
  return ranked(found, limit);
}

}  // namespace Tavrel::suggest
