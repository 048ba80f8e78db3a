// SPDX-License-Identifier: MIT
// English transcriptions: the source's notation, espeak-ng's output and derived forms, all in
// one broad IPA notation.
#include "EnglishPhonetic.h"

#include <gtest/gtest.h>

using namespace lxdtool;

namespace {

struct Case {
  const char16_t* given;
  const char16_t* expected;
};

// Each case maps to its expected IPA, which holds nothing of the source's notation.
template <size_t N>
void expectIpa(const Case (&cases)[N], QString (*map)(QStringView)) {
  for (const auto& [given, expected] : cases) {
    const QString ipa = map(QStringView(given));
    EXPECT_EQ(ipa, QString::fromUtf16(expected)) << QString::fromUtf16(given).toStdString();
    EXPECT_EQ(sourceNotationLeft(ipa), 0) << ipa.toStdString();
  }
}

TEST(EnglishPhonetic, SourceCodesAndOlderNotationInIpa) {
  const Case cases[] = {
      {u"twi^d", u"twɪɡd"},                     // "^" is ɡ
      {u"'s\\\\:vismәn", u"ˈsɜːvɪsmən"},       // "\" (doubled in the database) is ɜ
      {u"'s\\:vismәn", u"ˈsɜːvɪsmən"},
      {u"gou", u"ɡəʊ"},                          // older notation: ou, ASCII g
      {u"'hʌŋgi", u"ˈhʌŋɡi"},                    // a final short i keeps its letter
      {u"'dikʃәnәri", u"ˈdɪkʃənəri"},
      {u"ә'nælәsis", u"əˈnæləsɪs"},
      {u"'ænәlaiz", u"ˈænəlaɪz"},
      {u"bɒi", u"bɔɪ"},
      {u"әb'sɒ:pʃәn", u"əbˈsɔːpʃən"},          // ɒ: is ɔː
      {u"bә:d", u"bɜːd"},                        // ə: is ɜː
      {u"әk'nɔlidʒmәnt", u"əkˈnɒlɪdʒmənt"},     // short ɔ is ɒ
      {u"'єәriәl", u"ˈeərɪəl"},                  // є is e
      {u"'εәpauә", u"ˈeəpaʊə"},                  // Greek ε is e
      {u"put", u"pʊt"},
      {u"fu:d", u"fuːd"},
      {u"'æktjuәl", u"ˈæktjʊəl"},
      {u"kri'eit", u"kriˈeɪt"},                  // i before a vowel, across a stress mark
      {u",æbdʌk'ti:", u"ˌæbdʌkˈtiː"},            // "," is secondary stress
      {u"ә.bri:vi'eiʃәn", u"əˌbriːviˈeɪʃən"},    // so is "."
      {u"'eibrәhæm, -hәm", u"ˈeɪbrəhæm, -həm"},  // ", " parts pronunciations
      {u"'minit. mai'nju:t", u"ˈmɪnɪt, maɪˈnjuːt"},
      {u"ә'bju:s.ә'bju:z", u"əˈbjuːs, əˈbjuːz"},  // "." between two stressed parts
      {u"dʌz; dәz", u"dʌz, dəz"},
      {u"bɔnɔ'mi:; (?@) bɔnә'mi:", u"bɒnɒˈmiː, (美) bɒnəˈmiː"},
      {u"\u00A0ə'lɑːmɪŋli", u"əˈlɑːmɪŋli"},       // already current: only the codes change
      {u"'bɜ:dlaɪk", u"ˈbɜːdlaɪk"},
      {u"ˈsivilaizɪŋ", u"ˈsɪvɪlaɪzɪŋ"},       // both notations in one transcription
      {u"əˌfɔdɚ'bɪlətɪ", u"əˌfɔdɚˈbɪlətɪ"},    // American: ɔ stays
      {u"[gi'lespi]", u"ɡɪˈlespi"},
      {u"'lu（:）iʃəm", u"ˈlu(ː)ɪʃəm"},
      {u"en'cleiv", u"enˈkleɪv"},
      {u"f?әd", u""},                            // a character the source lost
      {u"", u""},
  };
  expectIpa(cases, ipaPhonetic);
}

TEST(EnglishPhonetic, EspeakOutputInTheSameNotation) {
  const Case cases[] = {
      {u"ˈanɐlˌaɪzɪz", u"ˈænəˌlaɪzɪz"},
      {u"hˈapɪɪst", u"ˈhæpɪɪst"},
      {u"ˈaɪs kɹˈiːm", u"ˈaɪs ˈkriːm"},        // stress before the onset
      {u"ɡˈəʊ", u"ɡəʊ"},                        // a lone syllable carries no mark
      {u"ɪkstɹˈiːm", u"ɪkˈstriːm"},             // the longest onset English allows
      {u"dˈɪkʃənəɹi", u"ˈdɪkʃənəri"},
      {u"ɹɪspˈɛktɪd", u"rɪˈspektɪd"},
      {u"klˈiə", u"klɪə"},
      {u"aɪdˈiə", u"aɪˈdɪə"},
      {u"sˈɪŋɪŋ", u"ˈsɪŋɪŋ"},
      {u"ˈɑːɡʲaɪl", u"ˈɑːɡaɪl"},
      {u"bɹˈandnjˈuː", u"ˈbrændˈnjuː"},
  };
  expectIpa(cases, ipaFromEspeak);
}

TEST(EnglishPhonetic, RegularFormsDerivedFromTheirWord) {
  struct Derivation {
    const char* word;
    const char16_t* ipa;
    const char* form;
    char kind;
    const char16_t* expected;
  };
  const Derivation cases[] = {
      {"analysis", u"əˈnæləsɪs", "analyses", 's', u"əˈnæləsiːz"},
      {"analyse", u"ˈænəlaɪz", "analyses", '3', u"ˈænəlaɪzɪz"},
      {"happy", u"ˈhæpi", "happiest", 't', u"ˈhæpiɪst"},
      {"happy", u"ˈhæpi", "happier", 'r', u"ˈhæpiə"},
      {"cat", u"kæt", "cats", 's', u"kæts"},
      {"dog", u"dɒɡ", "dogs", 's', u"dɒɡz"},
      {"box", u"bɒks", "boxes", 's', u"ˈbɒksɪz"},
      {"city", u"ˈsɪti", "cities", 's', u"ˈsɪtiz"},
      {"leaf", u"liːf", "leaves", 's', u"liːvz"},
      {"knife", u"naɪf", "knives", 's', u"naɪvz"},
      {"twig", u"twɪɡ", "twigged", 'p', u"twɪɡd"},
      {"want", u"wɒnt", "wanted", 'd', u"ˈwɒntɪd"},
      {"kiss", u"kɪs", "kissed", 'p', u"kɪst"},
      {"make", u"meɪk", "making", 'i', u"ˈmeɪkɪŋ"},
      {"die", u"daɪ", "dying", 'i', u"ˈdaɪɪŋ"},
      {"clever", u"ˈklevə", "cleverer", 'r', u"ˈklevərə"},  // the spelt r sounds before a vowel
      {"bore", u"bɔː", "boring", 'i', u"ˈbɔːrɪŋ"},
      {"go", u"ɡəʊ", "went", 'p', u""},            // irregular: nothing derived
      {"mouse", u"maʊs", "mice", 's', u""},
      {"minute", u"ˈmɪnɪt, maɪˈnjuːt", "minutes", 's', u""},  // no single pronunciation
  };
  for (const auto& c : cases)
    EXPECT_EQ(derivedPhonetic(c.word, QStringView(c.ipa), c.form, c.kind), QString::fromUtf16(c.expected)) << c.form;
}

TEST(EnglishPhonetic, SourceNotationLeftIsCounted) {
  EXPECT_EQ(sourceNotationLeft(u"twi^d"), 1);
  EXPECT_EQ(sourceNotationLeft(u"ˈs\\ːvɪsmən"), 1);
  EXPECT_EQ(sourceNotationLeft(u"gəʊ"), 1);
  EXPECT_EQ(sourceNotationLeft(u"ɡou"), 1);
  EXPECT_EQ(sourceNotationLeft(u"'dikʃәnәri"), 3);
  EXPECT_EQ(sourceNotationLeft(u"ˈaɪs ˈkriːm"), 0);
}

}  // namespace
