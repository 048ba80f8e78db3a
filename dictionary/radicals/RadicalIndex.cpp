// SPDX-License-Identifier: MIT
#include "dictionary/radicals/RadicalIndex.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Tavrel::radicals {
namespace {

// Unknown counts sort after every known one.
int sortKey(int strokes) { return strokes == kUnknownStrokes ? std::numeric_limits<int>::max() : strokes; }

// The ordered map gives the groups in ascending stroke order. The int maximum that sortKey uses
// for unknown counts is turned back into kUnknownStrokes, so keys 3, 7 and max give groups 3, 7
// and -1, in that order.
template <typename Members>
std::vector<StrokeGroup> groupByStrokes(const Members& byStrokes) {
  std::vector<StrokeGroup> groups;
  for (const auto& [key, members] : byStrokes)
    groups.push_back({key == std::numeric_limits<int>::max() ? kUnknownStrokes : key, members});
  return groups;
}

}  // namespace

// Without a radical, the total is returned as it is, which may itself be unknown. With one, total
// 12 and radical 4 give 8, while total 3 and radical 4 give kUnknownStrokes.
int remainingStrokes(const CharacterRow& row) {
  if (row.radical.isEmpty()) return row.totalStrokes;
  if (row.totalStrokes == kUnknownStrokes || row.radicalStrokes == kUnknownStrokes) return kUnknownStrokes;
  if (row.totalStrokes < row.radicalStrokes) return kUnknownStrokes;
  return row.totalStrokes - row.radicalStrokes;
}

// Each row counts once toward characterCount_, and each row adds a member under its radical.
// Within a stroke group, radicals keep the order in which they first appear. kOtherRadical stays
// out of the map and is appended alone at the end, only when some row named no radical.
RadicalIndex::RadicalIndex(const std::vector<CharacterRow>& rows) {
  const QString other = QString::fromUtf16(kOtherRadical);
  std::map<int, QStringList> radicalsByStrokes;
  for (const CharacterRow& row : rows) {
    const QString& radical = row.radical.isEmpty() ? other : row.radical;
    auto members = members_.find(radical);
    if (members == members_.end()) {
      // A radical is filed under the stroke count that its first character gives.
      if (radical != other) radicalsByStrokes[sortKey(row.radicalStrokes)].append(radical);
      members = members_.insert(radical, {});
    }
    members->push_back({row.character, remainingStrokes(row)});
    ++characterCount_;
  }
  radicals_ = groupByStrokes(radicalsByStrokes);
  if (members_.contains(other)) radicals_.push_back({kUnknownStrokes, {other}});
}

// Each call regroups the stored members by their remaining strokes, in file order within a group;
// a radical the index does not hold gives an empty vector.
std::vector<StrokeGroup> RadicalIndex::charactersOf(const QString& radical) const {
  const auto found = members_.constFind(radical);
  if (found == members_.constEnd()) return {};
  std::map<int, QStringList> byStrokes;
  for (const Member& m : *found) byStrokes[sortKey(m.remainingStrokes)].append(m.character);
  return groupByStrokes(byStrokes);
}

}  // namespace Tavrel::radicals
