// SPDX-License-Identifier: MIT
#include "dictionary/cards/CharacterCards.h"

#include "dictionary/FormControls.h"
#include "dictionary/Lexicon.h"
#include "dictionary/cards/frmCharacterCard.h"

#include <QStringList>

namespace Tavrel {
namespace {

constexpr char16_t kMenuCaption[] = u"“%1”的字卡(&K)";

}  // namespace

CharacterCards::CharacterCards(learning::LearningTools& learning) : learning_(learning) {}
CharacterCards::~CharacterCards() = default;

// Only the first Han character of the text is shown. A text without one opens nothing, not even
// the window.
void CharacterCards::openCharacterCard(const QString& character) {
  const QStringList characters = cardCharacters(character);
  if (characters.isEmpty()) return;
  // The window, with the paths of the character file and the card data, is made at the first card
  // and reused for every later one.
  if (!card_) {
    card_ = std::make_unique<frmCharacterCard>(lexicon::dataFile(QStringLiteral("Data\\Base1.lxd")),
                                               lexicon::dataFile(QStringLiteral("Data\\Cards.lxd")));
    card_->setLearningTools(learning_);
  }
  card_->showCharacter(characters.front());
}

QString CharacterCards::menuCaption(const QString& character) { return programText(kMenuCaption).arg(character); }

QStringList cardCharacters(const QString& text) {
  QStringList characters;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one is one character of two units. Any other unit is
    // taken alone.
    const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString character = text.mid(i, width);
    i += width - 1;
    // Only a single code point of the Han script is kept, and only at its first occurrence: "汉a汉字"
    // gives "汉" and "字".
    if (character.toUcs4().size() == 1 && QChar::script(character.toUcs4()[0]) == QChar::Script_Han &&
        !characters.contains(character))
      characters << character;
  }
  return characters;
}

}  // namespace Tavrel
