// SPDX-License-Identifier: MIT
#include "dictionary/suggest/Commonness.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Tavrel::suggest {
namespace {

// The lead bytes of GB 2312's two levels inside code page 936 (trail bytes A1 to FE).
constexpr unsigned char kFirstLevelLead = 0xB0;
constexpr unsigned char kSecondLevelLead = 0xD8;
constexpr unsigned char kLastLevelLead = 0xF7;
constexpr unsigned char kLowestTrail = 0xA1;

// Weights of the ranking: each doubling of the words that contain a word counts as much as one
// step of character level, and a name or a pointer to another entry costs two such steps.
constexpr int kPerDoubling = 8;
constexpr int kPerLevel = 8;
constexpr int kPenalty = 16;

// A word the frequency list knows comes before every word it does not know; among the known ones
// each doubling of the weight counts this much, and the traits above a quarter of their score.
constexpr int kListed = 1 << 12;
constexpr double kPerWeightDoubling = 16;
constexpr int kTraitsShare = 4;

int listedScore(std::int64_t weight) {
  return weight > 0 ? kListed + int(std::log2(double(weight)) * kPerWeightDoubling) : 0;
}

// The parts of a word packed as a number: up to four UTF-16 units, the first in the highest bits.
// No lexicon word holds a zero unit, so the padding tells parts of different lengths apart.
std::uint64_t packed(QStringView part) {
  std::uint64_t value = 0;
  for (qsizetype i = 0; i < ContainingWords::kLongest; ++i)
    value = value << 16 | (i < part.size() ? part[i].unicode() : 0);
  return value;
}

}  // namespace

CharacterLevel characterLevel(QByteArrayView bytes) {
  if (bytes.size() == 1) return CharacterLevel::Common;
  if (bytes.size() != 2) return CharacterLevel::Rare;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const auto trail = static_cast<unsigned char>(bytes[1]);
  if (trail < kLowestTrail || lead < kFirstLevelLead || lead > kLastLevelLead) return CharacterLevel::Rare;
  return lead < kSecondLevelLead ? CharacterLevel::Common : CharacterLevel::Secondary;
}

CharacterLevels::CharacterLevels() : levels_(0x10000, kUnknown) {}

CharacterLevel CharacterLevels::of(QChar character) {
  const char16_t c = character.unicode();
  if (c < 0x80) return CharacterLevel::Common;
  if (levels_[c] == kUnknown) {
    const QChar one[] = {character};
    const QByteArray bytes = platform::toAnsi(QStringView(one, 1));
    levels_[c] = std::uint8_t(bytes == "?" ? CharacterLevel::Rare : characterLevel(bytes));
  }
  return CharacterLevel(levels_[c]);
}

CharacterLevel CharacterLevels::ofWord(QStringView word) {
  CharacterLevel lowest = CharacterLevel::Common;
  for (QChar c : word) lowest = std::min(lowest, of(c));
  return lowest;
}

ContainingWords::ContainingWords(std::size_t expectedWords) { parts_.reserve(expectedWords * 9); }

void ContainingWords::add(QStringView word) {
  // A word that holds a part twice (一 in 一心一意) counts twice; rare enough not to matter.
  for (qsizetype from = 0; from < word.size(); ++from)
    for (qsizetype length = 1; length <= kLongest && from + length <= word.size(); ++length)
      if (length < word.size()) parts_.push_back(packed(word.sliced(from, length)));
}

void ContainingWords::finish() {
  // Not shrunk to fit: that would hold the parts twice for a moment.
  std::sort(parts_.begin(), parts_.end());
}

int ContainingWords::count(QStringView text) const {
  if (text.isEmpty() || text.size() > kLongest) return 0;
  const auto [first, last] = std::equal_range(parts_.begin(), parts_.end(), packed(text));
  return int(last - first);
}

int wordCommonness(const WordTraits& traits, std::int64_t weight) {
  const int doublings = std::bit_width(unsigned(std::max(traits.containing, 0)));
  int score = doublings * kPerDoubling + int(traits.level) * kPerLevel;
  if (traits.properNoun) score -= kPenalty;
  if (traits.referral) score -= kPenalty;
  return listedScore(weight) + score / kTraitsShare;
}

bool isReferral(QStringView explanation) {
  static const QStringList kReferrals = {
      QStringLiteral("variant of"), QStringLiteral("old variant of"), QStringLiteral("surname "),
      QStringLiteral("see "),       QStringLiteral("used in "),      QStringLiteral("erhua variant of"),
      QStringLiteral("japanese variant of"), QStringLiteral("archaic variant of")};
  QStringView text = explanation.trimmed();
  // Every pointer above begins with one of these letters: most explanations are told apart here.
  if (!text.isEmpty() && !text.startsWith(u'[') && !QStringLiteral("vosuejaVOSUEJA").contains(text.front())) return false;
  // "[lù] used in names [lǜ] green": the first reading's gloss decides.
  if (text.startsWith(u'[')) {
    const qsizetype close = text.indexOf(u']');
    if (close > 0) text = text.sliced(close + 1).trimmed();
  }
  for (const QString& r : kReferrals)
    if (text.startsWith(r, Qt::CaseInsensitive)) return true;
  return false;
}

int senseCount(QByteArrayView text) {
  // Separators of senses: ',' ';' and the line break '\\', and the full-width comma, semicolon and
  // enumeration comma (A3AC, A3BB, A1A2).
  constexpr std::pair<unsigned char, unsigned char> kWideSeparators[] = {{0xA3, 0xAC}, {0xA3, 0xBB}, {0xA1, 0xA2}};
  int senses = 0;
  bool inSense = false;
  for (qsizetype i = 0; i < text.size() && text[i] != '\0'; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    bool separator = byte == ',' || byte == ';' || byte == '\\';
    if (platform::isLeadByte(byte) && i + 1 < text.size()) {
      const auto trail = static_cast<unsigned char>(text[++i]);
      for (const auto& [lead, second] : kWideSeparators) separator = separator || (byte == lead && trail == second);
    }
    if (separator) {
      inSense = false;
    } else if (byte != ' ' && !inSense) {
      inSense = true;
      ++senses;
    }
  }
  return senses;
}

int englishCommonness(int senses, int forms, std::int64_t weight) {
  return listedScore(weight) + (senses + 2 * forms) / kTraitsShare;
}

bool isExplicit(QByteArrayView explanation) {
  // The labels and words with which CC-CEDICT says an entry is vulgar or about sex.
  static constexpr QByteArrayView kMarks[] = {
      "vulgar", "sex toy", "sexual intercourse", "to have sex", "masturbat", "penis", "vagina", "vulva",
      "porn", "orgasm", "fuck", "genitals", "ejaculat", "prostitut", "brothel", "dildo", "clitoris",
      "testicle", "erection", "sexual act", "sex act", "whore"};
  const qsizetype end = explanation.indexOf('\0');
  if (end >= 0) explanation.truncate(end);
  for (QByteArrayView mark : kMarks)
    if (explanation.contains(mark)) return true;
  return false;
}

}  // namespace Tavrel::suggest
