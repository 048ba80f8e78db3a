// SPDX-License-Identifier: MIT
#pragma once
// Text drawing and measuring in the context's font and text colour. With the OPAQUE background
// mode each line's box is first filled with the background colour. Glyphs are rendered by Qt and
// blended onto the context's pixels; touched pixels get alpha 0, as every drawing call leaves them.
#include "DeviceContext.h"

#include <QString>

namespace platform {

// Draws (or with DT_CALCRECT only measures) `text` in `rc` by the DT_* flags: DT_SINGLELINE or
// line breaks at "\n" and, with DT_WORDBREAK, between words (a word wider than the box stays
// whole); DT_LEFT, DT_CENTER, DT_RIGHT; DT_TOP, DT_VCENTER, DT_BOTTOM (the last two for single
// lines only); DT_END_ELLIPSIS ends a line too wide for the box with "..."; unless DT_NOPREFIX,
// "&x" shows x underlined and "&&" one "&"; unless DT_NOCLIP, drawing stays inside `rc`.
// DT_CALCRECT keeps rc's left and top and sets its right and bottom to the text's extent.
// Gives the height of the text.
int DrawText(HDC dc, const QString& text, RECT& rc, unsigned format);

// Draws `text` with its top-left corner at (x, y).
bool TextOut(HDC dc, int x, int y, const QString& text);

// The width and height of `text` as one line.
bool GetTextExtentPoint32(HDC dc, const QString& text, SIZE& size);

}  // namespace platform
