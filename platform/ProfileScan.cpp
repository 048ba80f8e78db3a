// SPDX-License-Identifier: MIT
#include "ProfileScan.h"

#include "CodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// The anchor byte is chosen from its frequency in this much of the section's text.
constexpr qsizetype kSampleBytes = 64 << 10;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }
char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - ('a' - 'A')) : c; }

QByteArrayView trimmed(QByteArrayView s) {
  while (!s.isEmpty() && isBlank(s.front())) s = s.sliced(1);
  while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
  return s;
}

// Whether the byte at `i` begins a double-byte character of `s`.
bool beginsPair(QByteArrayView s, qsizetype i) {
  return isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size();
}

// Names compare without regard to the case of ASCII letters. A double-byte character is compared
// as it stands: its trail byte may fall in the ASCII letter range and must not be folded.
bool sameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (beginsPair(a, i)) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (asciiLower(a[i]) != asciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

QByteArrayView unquoted(QByteArrayView value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.sliced(1, value.size() - 2);
  return value;
}

// True when only blanks stand between the start of its line and `at`.
bool beginsLine(const char* textBegin, const char* at) {
  while (at > textBegin && isBlank(at[-1])) --at;
  return at == textBegin || isLineEnd(at[-1]);
}

const char* endOfLine(const char* p, const char* end) {
  while (p < end && !isLineEnd(*p)) ++p;
  return p;
}

#if defined(__SSE2__)
// The places among the sixteen bytes at `p` that hold a "[" right after a control byte or a blank
// (a line end among them): the only places where a section can begin.
unsigned headerCandidates(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
  const __m128i open = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('['));
  const __m128i lowBefore = _mm_cmpeq_epi8(_mm_min_epu8(before, _mm_set1_epi8(' ')), before);
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(open, lowBefore)));
}
#endif

// The first "[" in [from, end) that opens a section (the first non-blank byte of its line), or
// `end` when there is none. Values may hold many a "[" (a reading in brackets after each "="), so
// the bytes are taken sixteen at a time and only a "[" after a line end or a blank is looked at.
const char* nextHeader(const char* textBegin, const char* from, const char* end) {
  const char* p = from;
  if (p == textBegin && p < end) {
    if (*p == '[') return p;
    ++p;
  }
#if defined(__SSE2__)
  for (; end - p >= 64; p += 64) {
    std::uint64_t candidates = headerCandidates(p) | std::uint64_t(headerCandidates(p + 16)) << 16 |
                               std::uint64_t(headerCandidates(p + 32)) << 32 |
                               std::uint64_t(headerCandidates(p + 48)) << 48;
    for (; candidates != 0; candidates &= candidates - 1) {
      const char* at = p + __builtin_ctzll(candidates);
      if (beginsLine(textBegin, at)) return at;
    }
  }
#endif
  for (; p < end; ++p)
    if (*p == '[' && beginsLine(textBegin, p)) return p;
  return end;
}

// The name in a section's header line: what stands between its "[" and the line's last "]".
std::optional<QByteArrayView> headerName(const char* open, const char* lineEnd) {
  const QByteArrayView line = trimmed(QByteArrayView(open, lineEnd));
  const qsizetype close = line.lastIndexOf(']');
  if (close <= 0) return std::nullopt;
  return trimmed(line.sliced(1, close - 1));
}

// Where the lines of the first section named `section` begin: the end of its header line.
std::optional<const char*> sectionBody(QByteArrayView text, QByteArrayView section) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  for (const char* open = nextHeader(begin, begin, end); open < end;
       open = nextHeader(begin, open + 1, end)) {
    const char* lineEnd = endOfLine(open, end);
    const auto name = headerName(open, lineEnd);
    if (name && sameName(*name, section)) return lineEnd;
  }
  return std::nullopt;
}

// A name that some line could define: not empty, without "=" or a line end, and not opening a
// section.
bool canBeKey(QByteArrayView key) {
  return !key.isEmpty() && key.front() != '[' && !key.contains('=') && !key.contains('\r') &&
         !key.contains('\n');
}

// The byte of the key that the scan looks for: its place in the key and the values it may have in
// the text (an ASCII letter outside a double-byte character either case, any other byte itself).
struct Anchor {
  qsizetype index = 0;
  char lower = 0;
  char upper = 0;
};

// The byte of the key that is least frequent in `sample`, so that few places need checking.
Anchor rarestKeyByte(QByteArrayView key, QByteArrayView sample) {
  std::array<qsizetype, 256> count{};
  for (char c : sample) ++count[static_cast<unsigned char>(c)];
  const auto frequency = [&](char c) { return count[static_cast<unsigned char>(c)]; };
  Anchor best;
  qsizetype bestFrequency = std::numeric_limits<qsizetype>::max();
  for (qsizetype i = 0; i < key.size(); ++i) {
    const bool pair = beginsPair(key, i);
    for (qsizetype j = i; j <= i + (pair ? 1 : 0); ++j) {
      const bool folded = !pair && isAsciiLetter(key[j]);
      const Anchor anchor{j, folded ? asciiLower(key[j]) : key[j], folded ? asciiUpper(key[j]) : key[j]};
      const qsizetype f = frequency(anchor.lower) + (folded ? frequency(anchor.upper) : 0);
      if (f < bestFrequency) {
        best = anchor;
        bestFrequency = f;
      }
    }
    if (pair) ++i;
  }
  return best;
}

// The places of an anchor's byte in a text, in order. For a letter the next place of either case
// is remembered, so each byte of the text is searched once.
class AnchorPlaces {
 public:
  AnchorPlaces(const Anchor& anchor, const char* from, const char* end)
      : anchor_(anchor), from_(from), end_(end),
        nextUpper_(anchor.upper != anchor.lower ? nullptr : end) {}

  const char* next() {
    if (from_ >= end_) return nullptr;
    if (nextLower_ < from_) nextLower_ = find(anchor_.lower);
    if (anchor_.upper != anchor_.lower && nextUpper_ < from_) nextUpper_ = find(anchor_.upper);
    const char* place = std::min(nextLower_, nextUpper_);
    if (place >= end_) return nullptr;
    from_ = place + 1;
    return place;
  }

 private:
  const char* find(char c) const {
    const void* at = std::memchr(from_, c, end_ - from_);
    return at ? static_cast<const char*>(at) : end_;
  }

  Anchor anchor_;
  const char* from_;
  const char* end_;
  const char* nextLower_ = nullptr;
  const char* nextUpper_;  // stays at the end for an anchor of one value
};

}  // namespace

std::optional<QByteArrayView> findProfileValue(QByteArrayView text, QByteArrayView section,
                                               QByteArrayView key) {
  section = trimmed(section);
  key = trimmed(key);
  if (!canBeKey(key)) return std::nullopt;
  const auto body = sectionBody(text, section);
  if (!body) return std::nullopt;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const Anchor anchor = rarestKeyByte(key, QByteArrayView(*body, std::min<qsizetype>(end - *body, kSampleBytes)));
  AnchorPlaces places(anchor, *body + anchor.index, end);
  while (const char* place = places.next()) {
    const char* name = place - anchor.index;
    if (end - name < key.size()) break;
    if (!sameName(QByteArrayView(name, key.size()), key) || !beginsLine(begin, name)) continue;
    const char* equals = name + key.size();
    while (equals < end && isBlank(*equals)) ++equals;
    if (equals == end || *equals != '=') continue;
    // The first matching key counts only when no other section has begun before it.
    if (nextHeader(begin, *body, name) != name) return std::nullopt;
    return unquoted(trimmed(QByteArrayView(equals + 1, endOfLine(equals + 1, end))));
  }
  return std::nullopt;
}

void forEachProfileEntry(QByteArrayView text, QByteArrayView section,
                         const std::function<void(QByteArrayView, QByteArrayView, qsizetype)>& visit) {
  const auto body = sectionBody(text, trimmed(section));
  if (!body) return;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* sectionEnd = nextHeader(begin, *body, end);
  for (const char* line = *body; line < sectionEnd;) {
    const char* lineEnd = endOfLine(line, sectionEnd);
    const QByteArrayView whole(line, lineEnd);
    const qsizetype equals = whole.indexOf('=');
    if (equals >= 0) {
      const QByteArrayView key = trimmed(whole.first(equals));
      if (canBeKey(key)) visit(key, unquoted(trimmed(whole.sliced(equals + 1))), line - begin);
    }
    line = lineEnd < sectionEnd ? lineEnd + 1 : sectionEnd;
  }
}

QByteArray foldedProfileName(QByteArrayView name) {
  QByteArray folded(name.data(), name.size());
  for (qsizetype i = 0; i < folded.size(); ++i) {
    if (beginsPair(name, i)) ++i;
    else folded[i] = asciiLower(folded[i]);
  }
  return folded;
}

}  // namespace platform
