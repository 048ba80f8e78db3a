// SPDX-License-Identifier: MIT
#pragma once
// The handwriting pad: a character written with the mouse, a pen or a finger; after every stroke
// the ten best candidates, numbered 1 to 0. Choosing one (a click or its number key) hands it to
// the window's owner and clears the pad for the next character. The recogniser's model is read
// when the window first opens; without it the window names the package to install. The stroke
// sequences that weigh in beside the recogniser are read on a worker thread once the window has
// shown; until they are there, the recogniser's matches are ranked without them.
#include "dictionary/CharacterPicker.h"
#include "dictionary/handwriting/CandidateRanking.h"
#include "dictionary/handwriting/StrokeSequences.h"
#include "platform/Background.h"
#include "platform/handwriting/StrokeRecognizer.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrel {

namespace suggest {
class CharacterLevels;
}
namespace lexicon {
class WordFrequency;
}

class frmHandwriting : public CharacterPicker {
 public:
  // `characterFile` gives the characters that can be looked up and their stroke counts, and the
  // word weights beside it (Frequency.lxd) how often each is written; `openCard` opens a
  // candidate's card, from its context menu.
  frmHandwriting(QString characterFile, Chosen chosen, Chosen openCard);

  ~frmHandwriting() override;

  // The candidates for the strokes on the pad now, best first.
  QStringList candidates(int count) const;
  // Whether the stroke sequences have been read (or found missing) since the window first opened.
  bool sequencesRead() const { return sequences_ != nullptr; }

  // How many candidates the pad shows.
  static constexpr int kShown = 10;

 private:
  void prepare() override;
  void setUp(platform::StoredForm& form) override;
  void focusFirst(platform::StoredForm& form) override;
  void strokesChanged();
  void readSequences();
  std::optional<handwriting::CharacterFacts> factsOf(QChar character) const;

  std::unique_ptr<suggest::CharacterLevels> levels_;
  std::unique_ptr<lexicon::WordFrequency> uses_;  // how often each character is written
  QHash<QChar, int> strokes_;  // total strokes of every character of the character file
  std::unique_ptr<platform::StrokeRecognizer> recognizer_;
  std::unique_ptr<handwriting::StrokeSequences> sequences_;
  std::shared_ptr<handwriting::StrokeSequences> read_;  // what the worker hands over
  // Last, so that it goes first: the worker stops before what it hands its result to goes.
  platform::BackgroundTask reading_;
};

// Where Debian's package puts the simplified-Chinese model.
inline constexpr char kDefaultHandwritingModel[] = "/usr/share/tegaki/models/zinnia/handwriting-zh_CN.model";

}  // namespace Tavrel
