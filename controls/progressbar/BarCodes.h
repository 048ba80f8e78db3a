// SPDX-License-Identifier: MIT
#pragma once
// The progress bar's codes by name; the numbers are the ones its stored settings hold.
namespace progressbar {

enum class Orientation : int { Horizontal = 1, Vertical = 2 };

enum class TextStyle : int { None = 0, Value = 1, Percent = 2, Text = 3 };

// The copies drawn under the text; any other number draws no text.
enum class TextEffect : int { Plain = 1, Raised = 2, Sunken = 3, Outlined = 4, Shadow = 5 };

}  // namespace progressbar
