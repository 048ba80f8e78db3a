// SPDX-License-Identifier: MIT
#pragma once
// The learner's tools on the word page and the Chinese-to-English page: a speak button on each
// (in the free space of the page's bottom row and in the context menus of the word list and the
// result page), pinyin coloured by tone (a switch in the same menus) and the HSK level as a small
// mark. The level file and the speech program are opened at first use.
#include "dictionary/learning/LearnerSettings.h"
#include "dictionary/learning/Speaker.h"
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
  // row current, ready for the speak button.
  void wordRowsChanged();

  bool toneColours() { return settings_.toneColours(); }
  void setToneColours(bool on);

  Speaker& speaker() { return speaker_; }

 private:
  const HskLevels& levels();
  std::optional<SpokenWord> currentWordRow() const;
  std::optional<SpokenWord> chineseEnglishWord() const;
  void wireWordPage();
  void wireChineseEnglishPage();

  const platform::StoredForm& main_;
  LearnerSettings settings_;
  Speaker speaker_;
  std::unique_ptr<HskLevels> levels_;
  std::optional<SpokenWord> shownChineseEnglish_;
};

}  // namespace Tavrel::learning
