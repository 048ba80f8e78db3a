// SPDX-License-Identifier: MIT
#include "EnglishPhonetic.h"

#include <QSet>

namespace lxdtool {
namespace {

constexpr QChar kPrimary = u'ˈ';
constexpr QChar kSecondary = u'ˌ';
constexpr QChar kLong = u'ː';

bool isVowel(QChar c) {
  static const QString vowels = QStringLiteral("iɪeæaɑɒɔʌuʊəɜoɚɝyɛ");
  return vowels.contains(c);
}
bool isStress(QChar c) { return c == kPrimary || c == kSecondary; }
bool isConsonant(QChar c) { return c.isLetter() && !isVowel(c) && c != kLong && !isStress(c); }

// ---- The source's notation

// Where a pronunciation ends and the next begins: ";" and ", " always; ". " and a "." between two
// parts that each carry a primary stress ("ә'bju:s.ә'bju:z"). Elsewhere "," and "." mark
// secondary stress.
QStringList splitPronunciations(QStringView source) {
  QStringList parts;
  QString part;
  auto hasPrimary = [](QStringView text) { return text.contains(u'\'') || text.contains(kPrimary); };
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
    const bool separates =
        c == u';' || (c == u',' && (next == u' ' || next == u'-')) ||
        (c == u'.' && (next == u' ' || (hasPrimary(part) && hasPrimary(source.sliced(i + 1).split(u';').first()))));
    if (separates) {
      parts << part;
      part.clear();
    } else {
      part += c;
    }
  }
  parts << part;
  return parts;
}

// The source's codes and look-alikes as IPA characters.
QString mapCodes(QStringView source) {
  QString ipa;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    switch (c.unicode()) {
      case u'ә': ipa += u'ə'; break;
      case u'є': case u'ε': case u'ɛ': ipa += u'e'; break;
      case u'^': case u'g': ipa += u'ɡ'; break;
      case u'c': ipa += u'k'; break;
      case u'\\':
        while (i + 1 < source.size() && source[i + 1] == u'\\') ++i;
        ipa += u'ɜ';
        break;
      case u':': ipa += kLong; break;
      case u'\'': ipa += kPrimary; break;
      case u',': case u'.': ipa += kSecondary; break;
      case u'\u00A0': ipa += u' '; break;
      case u'（': ipa += u'('; break;
      case u'）': ipa += u')'; break;
      case u'[': case u']': case u'/': break;
      default: ipa += c;
    }
  }
  ipa.replace(QStringLiteral("(?@)"), QStringLiteral("(美)"));
  return ipa.simplified();
}

// The older notation's vowels in the current one ("ˈhʌŋɡi" stays, "ɡou" gives "ɡəʊ"); the source
// mixes both even within one transcription ("ˈsivilaizɪŋ"), and what is current stays. A short
// "i" or "u" before a vowel or at the end of a word keeps its letter, as in "ˈhæpi", "ˈvæljuː";
// a lone "ɔ" is ɒ except in an American transcription (one with ɚ or ɝ).
QString currentVowels(const QString& ipa) {
  const bool american = ipa.contains(u'ɚ') || ipa.contains(u'ɝ');
  static const std::pair<QString, QString> pairs[] = {
      {"ei", "eɪ"}, {"ai", "aɪ"}, {"ɒi", "ɔɪ"}, {"ɔi", "ɔɪ"}, {"ou", "əʊ"}, {"əu", "əʊ"}, {"au", "aʊ"},
      {"iə", "ɪə"}, {"uə", "ʊə"}, {"əː", "ɜː"}, {"ɒː", "ɔː"}, {"iː", "iː"}, {"uː", "uː"}, {"ɔː", "ɔː"}};
  QString out;
  for (qsizetype i = 0; i < ipa.size(); ++i) {
    const QStringView two = QStringView(ipa).sliced(i, std::min<qsizetype>(2, ipa.size() - i));
    const auto pair = std::find_if(std::begin(pairs), std::end(pairs), [&](const auto& p) { return p.first == two; });
    if (pair != std::end(pairs)) {
      out += pair->second;
      ++i;
      continue;
    }
    const QChar c = ipa[i];
    qsizetype after = i + 1;
    while (after < ipa.size() && isStress(ipa[after])) ++after;
    const QChar next = after < ipa.size() ? ipa[after] : QChar(u' ');
    const bool keepsLetter = isVowel(next) || !next.isLetter();
    if (c == u'i') out += keepsLetter ? u'i' : u'ɪ';
    else if (c == u'u') out += keepsLetter ? u'u' : u'ʊ';
    else if (c == u'ɔ' && !american) out += u'ɒ';
    else out += c;
  }
  return out;
}

// ---- espeak-ng's output

// The onsets an English syllable can open with; the stress mark goes before the longest one
// that ends the consonants in front of its vowel ("ɪkˈstriːm", not "ɪˈkstriːm").
qsizetype onsetLength(QStringView consonants) {
  static const QSet<QString> clusters = {
      "pl", "pr", "pj", "bl", "br", "bj", "tr", "tw", "tj", "dr", "dw", "dj", "kl", "kr", "kw", "kj",
      "ɡl", "ɡr", "ɡw", "ɡj", "fl", "fr", "fj", "θr", "θw", "θj", "ʃr", "sl", "sm", "sn", "sp", "st",
      "sk", "sw", "sf", "sj", "vj", "mj", "nj", "hj", "lj", "tʃ", "dʒ", "spl", "spr", "spj", "str",
      "stj", "skr", "skw", "skl", "skj", "smj"};
  for (qsizetype n = std::min<qsizetype>(3, consonants.size()); n >= 2; --n)
    if (clusters.contains(consonants.last(n).toString())) return n;
  return !consonants.isEmpty() && consonants.back() != u'ŋ' ? 1 : 0;
}

// Syllables counted by their vowels; a diphthong's second vowel opens none.
int syllables(QStringView ipa) {
  static const QString diphthongs[] = {"eɪ", "aɪ", "ɔɪ", "əʊ", "aʊ", "ɪə", "eə", "ʊə"};
  int count = 0;
  for (qsizetype i = 0; i < ipa.size(); ++i) {
    if (!isVowel(ipa[i])) continue;
    const bool second = i > 0 && std::find(std::begin(diphthongs), std::end(diphthongs), ipa.sliced(i - 1, 2)) !=
                                     std::end(diphthongs);
    if (!second) ++count;
  }
  return count;
}

QString stressBeforeOnsets(QString word) {
  for (qsizetype i = 0; i < word.size(); ++i) {
    if (!isStress(word[i])) continue;
    qsizetype start = i;
    while (start > 0 && isConsonant(word[start - 1])) --start;
    const qsizetype to = i - onsetLength(QStringView(word).sliced(start, i - start));
    if (to == i) continue;
    const QChar mark = word[i];
    word.remove(i, 1);
    word.insert(to, mark);
  }
  return word;
}

// ---- Derived forms

QChar lastSound(QStringView ipa) {
  for (qsizetype i = ipa.size() - 1; i >= 0; --i)
    if (ipa[i] != kLong && !isStress(ipa[i])) return ipa[i];
  return {};
}

// Whether `form` is `word` with a regular `suffix`: as it stands, after a silent "e", with "y"
// as "i", with the last consonant doubled, or "ie" as "y" before "ing".
bool inflects(const QString& word, const QString& form, const QString& suffix) {
  if (form == word + suffix || form == word + word.back() + suffix) return true;
  if (word.endsWith(u'e') && form == word.chopped(1) + suffix) return true;
  if (word.endsWith(u'y') && suffix != u"ing" && form == word.chopped(1) + u'i' + suffix) return true;
  return word.endsWith(QStringLiteral("ie")) && suffix == u"ing" && form == word.chopped(2) + QStringLiteral("ying");
}

// The ending after the word's last sound; an "r" the spelling holds is sounded before a vowel
// ("ˈklevə" gives "ˈklevərə").
QString withEnding(const QString& word, const QString& ipa, const QString& ending) {
  const bool linkingR = (word.endsWith(u'r') || word.endsWith(QStringLiteral("re"))) &&
                        (isVowel(lastSound(ipa)) || ipa.endsWith(kLong)) && isVowel(ending.front());
  const QString form = ipa + (linkingR ? QStringLiteral("r") : QString()) + ending;
  // A word of one syllable, unmarked, carries the stress of its form on that syllable.
  const bool marked = form.contains(kPrimary) || syllables(form) < 2;
  return marked ? form : kPrimary + form;
}

QString sEnding(QStringView ipa) {
  static const QString sibilants = QStringLiteral("szʃʒ");
  static const QString voiceless = QStringLiteral("ptkfθ");
  const QChar last = lastSound(ipa);
  if (sibilants.contains(last)) return QStringLiteral("ɪz");
  return voiceless.contains(last) ? QStringLiteral("s") : QStringLiteral("z");
}

QString edEnding(QStringView ipa) {
  static const QString voiceless = QStringLiteral("pkfθsʃ");
  const QChar last = lastSound(ipa);
  if (last == u't' || last == u'd') return QStringLiteral("ɪd");
  return voiceless.contains(last) ? QStringLiteral("t") : QStringLiteral("d");
}

QString pluralOf(const QString& word, const QString& ipa, const QString& form) {
  if (word.endsWith(QStringLiteral("is")) && form == word.chopped(2) + QStringLiteral("es") &&
      ipa.endsWith(QStringLiteral("ɪs")))
    return ipa.chopped(2) + QStringLiteral("iːz");
  const bool fToV = (word.endsWith(u'f') && form == word.chopped(1) + QStringLiteral("ves")) ||
                    (word.endsWith(QStringLiteral("fe")) && form == word.chopped(2) + QStringLiteral("ves"));
  if (fToV) return ipa.endsWith(u'f') ? ipa.chopped(1) + QStringLiteral("vz") : QString();
  if (inflects(word, form, QStringLiteral("s")) || inflects(word, form, QStringLiteral("es")))
    return withEnding(word, ipa, sEnding(ipa));
  return {};
}

}  // namespace

QStringList ipaPronunciations(QStringView source) {
  QStringList pronunciations;
  for (const QString& part : splitPronunciations(source)) {
    const QString ipa = currentVowels(mapCodes(part));
    // A "?" is a character the source lost ("f?әd" for faired): no pronunciation to show.
    if (!ipa.isEmpty() && !ipa.contains(u'?')) pronunciations << ipa;
  }
  return pronunciations;
}

QString ipaPhonetic(QStringView source) { return ipaPronunciations(source).join(QStringLiteral(", ")); }

QString ipaFromEspeak(QStringView espeak) {
  QString broad;
  for (qsizetype i = 0; i < espeak.size(); ++i) {
    const QChar c = espeak[i];
    const QChar next = i + 1 < espeak.size() ? espeak[i + 1] : QChar();
    switch (c.unicode()) {
      case u'ɹ': broad += u'r'; break;
      case u'ᵻ': broad += u'ɪ'; break;
      case u'ɐ': case u'ᵊ': broad += u'ə'; break;
      case u'ɛ': broad += u'e'; break;
      case u'ɾ': broad += u't'; break;
      case u'ʲ': break;
      case u'a': broad += (next == u'ɪ' || next == u'ʊ') ? u'a' : u'æ'; break;
      case u'i': broad += next == u'ə' ? u'ɪ' : u'i'; break;
      default: broad += c;
    }
  }
  QStringList words = broad.simplified().split(u' ', Qt::SkipEmptyParts);
  for (QString& word : words) word = stressBeforeOnsets(word);
  QString ipa = words.join(u' ');
  if (syllables(ipa) == 1) ipa.remove(kPrimary).remove(kSecondary);
  return ipa;
}

QString derivedPhonetic(const QString& word, QStringView wordIpa, const QString& form, char kind) {
  const QString ipa = wordIpa.trimmed().toString();
  static const QString notOne = QStringLiteral(", ()-");
  if (ipa.isEmpty() || std::any_of(ipa.begin(), ipa.end(), [](QChar c) { return notOne.contains(c); })) return {};
  const QString w = word.toLower();
  const QString f = form.toLower();
  switch (kind) {
    case 's':
    case '3': return pluralOf(w, ipa, f);
    case 'p':
    case 'd': return inflects(w, f, QStringLiteral("ed")) ? withEnding(w, ipa, edEnding(ipa)) : QString();
    case 'i': return inflects(w, f, QStringLiteral("ing")) ? withEnding(w, ipa, QStringLiteral("ɪŋ")) : QString();
    case 'r': return inflects(w, f, QStringLiteral("er")) ? withEnding(w, ipa, QStringLiteral("ə")) : QString();
    case 't': return inflects(w, f, QStringLiteral("est")) ? withEnding(w, ipa, QStringLiteral("ɪst")) : QString();
    default: return {};
  }
}

int sourceNotationLeft(QStringView ipa) {
  static const QString codes = QStringLiteral("^\\'\":;?@[]/әєεɛgc\u00A0");
  static const QString older[] = {"ou", "ei", "ai", "au", "ɒi", "ɒː", "əː"};
  int count = 0;
  for (QChar c : ipa)
    if (codes.contains(c)) ++count;
  for (const QString& sequence : older) count += int(ipa.count(sequence));
  return count;
}

}  // namespace lxdtool
