// SPDX-License-Identifier: MIT
#pragma once
// The character card: one window for one character, with the character large, its readings, the
// character file's strokes, radical and Wubi code, its level in GB 2312 and its number among the
// 3,500 common characters, its most common words, and its stroke order: animated stroke by stroke
// (play, pause, step, speed), or written by the learner stroke by stroke and judged. Where the
// card data has no animation, the stroke sequence is given as text. A character whose sources
// disagree on its stroke count is marked. The window is built when the first card opens; a later
// card is shown in the same window.
//
// With the learner's tools given (setLearningTools), the readings are coloured by tone, a speak
// button says the first reading, and the character's HSK level stands beside it.
#include "dictionary/ToolWindow.h"
#include "dictionary/cards/CardFile.h"
#include "dictionary/cards/StrokeAnimation.h"

#include <QString>

#include <memory>

namespace platform {
class Label;
class StrokeOrderView;
}  // namespace platform

class ctlAButton;

namespace Tavrel {

namespace learning {
class LearningTools;
}

class frmCharacterCard : public ToolWindow {
 public:
  // `characterFile` is "Base1.lxd", `cardFile` "Cards.lxd"; both are read when a card opens.
  frmCharacterCard(QString characterFile, QString cardFile);
  ~frmCharacterCard() override;

  // The speech, tone colours and levels the card uses; without them it shows none of them.
  void setLearningTools(learning::LearningTools& tools) { learning_ = &tools; }

  // Shows the card of `character` (one character) in front.
  void showCharacter(const QString& character);
  const QString& character() const { return character_; }

  // The card's readings, one label; nullptr before the first card.
  platform::Label* pinyinLabel() const;
  // The character's HSK level beside the speak button; nullptr before the first card. It is
  // hidden while empty.
  platform::Label* learnSlot() const;

  // The stroke order as it stands, and what the card said last about it.
  const cards::StrokeAnimation& animation() const { return animation_; }
  bool isWriting() const { return writing_; }
  QString strokeStatus() const;
  // The card data of the character shown; nothing where the file has none.
  const std::optional<cards::CardEntry>& entry() const { return entry_; }

  // The buttons' actions, as their clicks do.
  void playOrPause();
  void step();
  void nextSpeed();
  void toggleWriting();
  // Judges a stroke the learner drew (in the strokes' square), as the view hands it over.
  void strokeDrawn(const platform::Polyline& drawn);

 private:
  void prepare() override;
  void setUp(platform::StoredForm& form) override;
  void focusFirst(platform::StoredForm& form) override;
  void load();
  void placeWords(platform::StoredForm& form);
  void showFrame();
  void tick(int elapsedMs);
  void setStatus(const QString& text);
  void updateButtons();
  void showLearning(const QString& readings);

  QString characterFile_;
  QString cardFilePath_;
  std::unique_ptr<cards::CardFile> cardFile_;
  QString character_;
  QString firstReading_;  // of the character shown, as the character file writes it
  learning::LearningTools* learning_ = nullptr;
  std::optional<cards::CardEntry> entry_;
  cards::StrokeAnimation animation_;
  bool writing_ = false;
  int misses_ = 0;  // of the stroke to write now
};

}  // namespace Tavrel
