#pragma once
// Where the end-to-end tests click on the dictionary's window, in client pixels: the strip stands
// at (8, 8); page controls inside it at their twips / 15.
#include <QPoint>

namespace suite::test::dictionaryWindow {

constexpr QPoint kStrip(8, 8);
constexpr QPoint kHomeTab = kStrip + QPoint(10, 8);      // inside tab 0, the leftmost tab
constexpr QPoint kStripPage = kStrip + QPoint(400, 25);  // the strip's own surface, below its tabs
constexpr QPoint kTextBox = kStrip + QPoint(8 + 284, 56 + 9);
constexpr QPoint kClearButton = kStrip + QPoint(120 + 52, 280 + 12);
constexpr QPoint kSearchButton = kStrip + QPoint(472 + 52, 280 + 12);

}  // namespace suite::test::dictionaryWindow
