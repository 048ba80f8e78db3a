#include "dictionary/radicals/CharacterTable.h"

#include "common/mdlCommon.h"
#include "dictionary/LexiconLayout.h"
#include "dictionary/LineFile.h"
#include "platform/CodePage.h"
#include "platform/MappedFile.h"

#include <QSet>

namespace Tavrel::radicals {
namespace {

// Fields of a line after the character and "=", in the order the file gives them.
enum Field { TotalStrokes = 0, RadicalStrokes = 1, Radical = 2 };

constexpr int kMostStrokes = 99;

// The look-up trims the box's spaces, and a line that begins with ";" is a comment to it.
bool canBeLookedUp(QChar character) { return character != u' ' && character != u';'; }

}  // namespace

int strokeCountOf(const QString& field) {
  bool ok = false;
  const int count = mdlCommon::TrimSpaces(field).toInt(&ok);
  return ok && count >= 1 && count <= kMostStrokes ? count : kUnknownStrokes;
}

std::vector<CharacterRow> readCharacterTable(const QString& path) {
  using namespace lexicon;
  std::vector<CharacterRow> rows;
  QSet<QChar> seen;
  const platform::MappedFile file(path);
  const QByteArrayView text = file.bytes();
  file.prepare(0, text.size());
  forEachLine(text, [&](QByteArrayView line) {
    // The look-up matches a line that begins with one character of the code page and "=", and
    // takes the text up to the next "=" as the five fields.
    const qsizetype equals = line.indexOf(kCharacterSeparator);
    if (equals != 1 && equals != 2) return false;
    const QString character = platform::fromAnsi(line.first(equals));
    if (character.size() != 1 || !canBeLookedUp(character[0]) || seen.contains(character[0])) return false;
    QByteArrayView fieldPart = line.sliced(equals + 1);
    if (const qsizetype next = fieldPart.indexOf(kCharacterSeparator); next >= 0) fieldPart = fieldPart.first(next);
    const mdlCommon::FieldList fields = mdlCommon::FieldsOf(platform::fromAnsi(fieldPart), QLatin1Char(kFieldSeparator));
    if (fields.size() != kCharacterFieldCount) return false;
    seen.insert(character[0]);
    rows.push_back({character, strokeCountOf(fields[TotalStrokes]), strokeCountOf(fields[RadicalStrokes]),
                    mdlCommon::TrimSpaces(fields[Radical])});
    return false;
  });
  return rows;
}

}  // namespace Tavrel::radicals
