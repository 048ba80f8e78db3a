// SPDX-License-Identifier: MIT
#pragma once
// Opens the card of a character: the one way every part of the program (the character list, the
// handwriting and radical windows, the Chinese-to-English page, a word's card) asks for one. The
// card's window and data are made at the first card, not before.
#include <QString>

#include <memory>

namespace Tavrel {

class frmCharacterCard;
namespace learning {
class LearningTools;
}

class CharacterCards {
 public:
  // The cards say, colour and rate what the learner's tools do.
  explicit CharacterCards(learning::LearningTools& learning);
  ~CharacterCards();
  CharacterCards(const CharacterCards&) = delete;
  CharacterCards& operator=(const CharacterCards&) = delete;

  // Shows the card of `character` (its first character where it is longer; nothing for none).
  void openCharacterCard(const QString& character);
  // The card's window once a card has been opened; nullptr before.
  frmCharacterCard* card() const { return card_.get(); }

  // The context-menu caption that opens the card of `character`.
  static QString menuCaption(const QString& character);

 private:
  learning::LearningTools& learning_;
  std::unique_ptr<frmCharacterCard> card_;
};

// The Chinese characters of a text, each once, in order: those a card can be opened for.
QStringList cardCharacters(const QString& text);

}  // namespace Tavrel
