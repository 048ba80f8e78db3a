// SPDX-License-Identifier: MIT
#pragma once
// Where the end-to-end tests click on the dictionary's window, in client pixels: the strip stands
// at (8, 8); page controls inside it at their twips / 15.
#include <QPoint>
#include <QRect>

namespace suite::test::dictionaryWindow {

constexpr QPoint kStrip(8, 8);
constexpr QPoint kHomeTab = kStrip + QPoint(10, 8);      // inside tab 0, the leftmost tab
constexpr QPoint kStripPage = kStrip + QPoint(400, 25);  // the strip's own surface, below its tabs
constexpr QPoint kTextBox = kStrip + QPoint(8 + 284, 56 + 9);
constexpr QPoint kClearButton = kStrip + QPoint(120 + 52, 280 + 12);
constexpr QPoint kSearchButton = kStrip + QPoint(472 + 52, 280 + 12);
// The list or result pane of a search page, and its first row.
constexpr QPoint kResultArea = kStrip + QPoint(8 + 284, 112 + 100);
constexpr QRect kFirstRow(kStrip + QPoint(10, 112 + 22), QSize(560, 16));
// The row of tab captions, and the label above a search page's box.
constexpr QRect kTabRow(kStrip + QPoint(2, 2), QSize(580, 18));
constexpr QRect kTopLabel(kStrip + QPoint(8, 32), QSize(240, 17));

}  // namespace suite::test::dictionaryWindow
