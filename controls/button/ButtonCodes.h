// SPDX-License-Identifier: MIT
#pragma once
// The button's codes by name. The numbers are the ones its stored settings hold ("BTYPE",
// "COLTYPE", "PICPOS", "FX", "GRADDIR") and stay the enums' values.
#include <cstdint>

namespace button {

// The drawn styles. Any other number paints like PictureOnly.
enum class Style : int {
  OutlinedBevel = 1,   // double bevel one pixel inside a dark outline, corners cut
  Classic = 2,         // raised 3D push button, outlined when it is the default button
  Glossy = 3,          // shaded rows, dark blue outline, orange or blue inner frame
  Rounded = 4,         // light face, highlight and shadow lines, corners cut like Glossy
  Lightened = 5,       // lightened face, light inner and darker outer frame
  SoftBevel = 6,       // soft 3D bevel from a lightened light colour
  ThinBevel = 7,       // flat face with a one-line bevel
  HoverThinBevel = 8,  // the one-line bevel only while the pointer is over it
  Gradient = 9,        // gradient face, selection colours while the pointer is over it
  PictureOnly = 10,    // face colour and picture only
  Transparent = 11,    // the parent's background under the button
  HoverClassic = 12,   // the full 3D bevel only while the pointer is over it
  Oval = 13,           // elliptic window with an outlined ellipse
  Shaded = 14,         // rows from light to darker, double outline with highlight bands
};

enum class ColorScheme : int {
  System = 1,  // the system's 3D colours; also any unknown number
  Own = 2,     // the control's own back and fore colours, the rest derived
  Grey = 3,    // a fixed grey palette
  Parent = 4,  // the parent's background and text colours, the rest derived
};

// How the caption is drawn; `LastCaptionMode` keeps the number.
enum class CaptionMode : std::uint8_t {
  Normal = 0,        // up
  Hover = 1,         // up, the pointer over it
  Pressed = 2,       // down: one pixel down-right
  Embossed = 3,      // disabled: highlight copy down-right under the shadow-coloured text
  Greyed = 4,        // disabled, flat: shadow-coloured text
  GlossyGreyed = 5,  // disabled Glossy: a darkened soft face colour
  ShadedGreyed = 6,  // disabled Shaded: highlight copy under face-coloured text
  ShadedPressed = 7, // down Shaded: dark copy down-right under highlight-coloured text
};

enum class PicturePosition : int { Left = 0, Right = 1, Above = 2, Below = 3, Behind = 4 };

// The caption's copies; numbers above Shadow act as Shadow, below None as None.
enum class CaptionEffect : int { None = 0, Raised = 1, Sunken = 2, Shadow = 3 };

// Style Gradient's face; FillLinearGradient takes the plain directions.
enum class GradientDirection : int {
  None = 0,
  LeftToRight = 1,
  LeftToRightAndBack = 2,
  TopToBottom = 3,
  TopToBottomAndBack = 4,
  TopLeftToBottomRight = 5,
  BottomLeftToTopRight = 6,
};

}  // namespace button
