// SPDX-License-Identifier: MIT
#pragma once
// The learner's tools on the word page and the Chinese-to-English page: a speak button on each
// (in the free space of the page's bottom row), pinyin coloured by tone, the HSK level as a small
// mark, and the word card of a row of the word list (a double-click, Enter, or the list's context
// menu). The level file, the speech program and the card are opened at first use.
#include "dictionary/learning/LearnerSettings.h"
#include "dictionary/learning/Speaker.h"
#include "dictionary/learning/frmWordCard.h"
#include "platform/forms/StoredForm.h"

#include <memory>
#include <optional>

namespace Tavrel::learning {

class HskLevels;

class LearningTools {
 public:
  // `settingsFolder` (tests) replaces the user's folder of settings.
  explicit LearningTools(const platform::StoredForm& mainForm, QString settingsFolder = {});
  ~LearningTools();
  LearningTools(const LearningTools&) = delete;
  LearningTools& operator=(const LearningTools&) = delete;

  // The Chinese-to-English page's rendering of `word` as it is shown: its readings coloured by
  // tone (unless turned off) and the word's level mark first. The word is kept for the page's
  // speak button.
  QString dressRendering(const QString& word, const QString& rendering);
  // After a look-up on the word page: marks each row with its word's level and makes the newest
  // row current, ready for the speak button, Enter and the card.
  void wordRowsChanged();
  // Opens the card of the word list's current row; nothing without one.
  void openWordCard();
  // The card of a character of a word card is asked for.
  void setCharacterCardRequested(frmWordCard::CharacterRequested handler);

  bool toneColours() { return settings_.toneColours(); }
  void setToneColours(bool on);

  // The word card once opened; nullptr before.
  frmWordCard* wordCard() const { return wordCard_.get(); }
  Speaker& speaker() { return speaker_; }
  // The HSK levels, read at first use.
  const HskLevels& levels();

 private:
  std::optional<SpokenWord> currentWordRow() const;
  std::optional<SpokenWord> chineseEnglishWord() const;
  void wireWordPage();
  void wireChineseEnglishPage();

  const platform::StoredForm& main_;
  LearnerSettings settings_;
  Speaker speaker_;
  std::unique_ptr<HskLevels> levels_;
  std::unique_ptr<frmWordCard> wordCard_;
  frmWordCard::CharacterRequested characterRequested_;
  std::optional<SpokenWord> shownChineseEnglish_;
};

}  // namespace Tavrel::learning
