// SPDX-License-Identifier: MIT
#pragma once
// The radical index of the character file: its radicals grouped by their own stroke count, and
// for each radical its characters grouped by the strokes they have beyond it (total strokes less
// the radical's). Characters whose line names no radical are listed under kOtherRadical, grouped
// by their total strokes; a count the file does not give is kUnknownStrokes, listed last.
#include "dictionary/radicals/CharacterTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace Tavrel::radicals {

// The entry of the characters without a radical ("难检字", as printed dictionaries call them).
inline constexpr char16_t kOtherRadical[] = u"难检字";

// Characters or radicals that share a stroke count, in the order of the file.
struct StrokeGroup {
  int strokes = kUnknownStrokes;
  QStringList members;
};

class RadicalIndex {
 public:
  RadicalIndex() = default;
  explicit RadicalIndex(const std::vector<CharacterRow>& rows);

  // The radicals by stroke count, fewest first; kOtherRadical alone in a last group.
  const std::vector<StrokeGroup>& radicals() const { return radicals_; }
  // The characters of a radical by the strokes beyond it, fewest first; none for an unknown one.
  std::vector<StrokeGroup> charactersOf(const QString& radical) const;
  int characterCount() const { return characterCount_; }
  bool isEmpty() const { return characterCount_ == 0; }

 private:
  struct Member {
    QString character;
    int remainingStrokes;
  };
  std::vector<StrokeGroup> radicals_;
  QHash<QString, std::vector<Member>> members_;
  int characterCount_ = 0;
};

// Strokes beyond the radical, or kUnknownStrokes when either count is unknown or they disagree.
int remainingStrokes(const CharacterRow& row);

}  // namespace Tavrel::radicals
