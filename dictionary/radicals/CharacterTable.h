// SPDX-License-Identifier: MIT
#pragma once
// The characters of "Base1.lxd" as the character look-up finds them: each character's first line
// that splits into five fields, with the stroke counts and the radical that line gives. Read in
// one pass over the mapped file, so that a tool can work from a user's own character file.
#include <QString>

#include <vector>

namespace Tavrel::radicals {

inline constexpr int kUnknownStrokes = -1;

struct CharacterRow {
  QString character;
  int totalStrokes = kUnknownStrokes;
  int radicalStrokes = kUnknownStrokes;  // the radical's own strokes
  QString radical;                       // empty when the line names none
};

// The rows in the order of the file; a file that cannot be read gives none.
std::vector<CharacterRow> readCharacterTable(const QString& path);

// A stroke count field: a whole number from 1 to 99, or kUnknownStrokes.
int strokeCountOf(const QString& field);

}  // namespace Tavrel::radicals
