// SPDX-License-Identifier: MIT
#pragma once
// The word card: one word of the word list with its whole entry, which the list's columns cut.
// The word large, its full pinyin coloured by tone with a speak button, its HSK level, each of
// its characters as a button that asks for that character's card, and the full explanation. One
// window, made at the first card and shown again for the next word; Escape closes it.
#include "dictionary/Lexicon.h"
#include "platform/forms/StoredForm.h"

#include <QString>

#include <functional>
#include <memory>

namespace Tavrel::learning {

class Speaker;

class frmWordCard {
 public:
  using CharacterRequested = std::function<void(const QString& character)>;

  explicit frmWordCard(Speaker& speaker);
  ~frmWordCard();
  frmWordCard(const frmWordCard&) = delete;
  frmWordCard& operator=(const frmWordCard&) = delete;

  // Fills the card with `entry` (`level` 0 for none; pinyin coloured by tone unless
  // `toneColours` is false) and shows it in front, the speak button focused.
  void Show(const lexicon::WordEntry& entry, int level, bool toneColours);

  // The card of one of the word's characters is asked for: a click on it, or Enter or Space.
  // Until a handler is set the characters are shown but choosing one does nothing.
  void setCharacterCardRequested(CharacterRequested handler) { characterRequested_ = std::move(handler); }

  // The window's controls by name; nullptr before the first Show.
  platform::StoredForm* controls() const { return stored_.get(); }
  const lexicon::WordEntry& entry() const { return entry_; }

 private:
  void build();
  void fitExplanation();

  Speaker& speaker_;
  lexicon::WordEntry entry_;
  CharacterRequested characterRequested_;
  std::unique_ptr<platform::StoredForm> stored_;
};

// The characters of `word` that have cards of their own: its Han characters, each once, in order.
QStringList cardCharacters(const QString& word);

}  // namespace Tavrel::learning
