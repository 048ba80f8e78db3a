// SPDX-License-Identifier: MIT
#pragma once
// Value types and constants of the raster drawing layer, named as the Windows drawing calls
// name them, so that the controls read like the drawing code they were designed with.
#include <cstdint>
#include <memory>

namespace platform {

// A plain colour 0x00BBGGRR (red in the low byte).
using COLORREF = std::uint32_t;
// A colour in either form: plain, or a system-colour reference (high bit set, index in the low byte).
using OLE_COLOR = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }
// No colour: the answer of a colour query that has nothing to answer from.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct POINT {
  int x = 0;
  int y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
};

// Right and bottom edges are outside the rectangle.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const RECT&, const RECT&) = default;
};

inline void SetRect(RECT& rc, int left, int top, int right, int bottom) { rc = {left, top, right, bottom}; }
inline bool PtInRect(const RECT& rc, POINT pt) {
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}
inline void OffsetRect(RECT& rc, int dx, int dy) { rc = {rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy}; }
inline void InflateRect(RECT& rc, int dx, int dy) { rc = {rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy}; }

class Bitmap;
class DC;
class Region;
struct Pen;
struct Brush;
class Font;
class Icon;
class Picture;

using HBITMAP = std::shared_ptr<Bitmap>;
using HDC = DC*;
using HRGN = std::shared_ptr<Region>;
using HPEN = std::shared_ptr<const Pen>;
using HBRUSH = std::shared_ptr<const Brush>;
using HFONT = std::shared_ptr<const Font>;
using HICON = std::shared_ptr<Icon>;
using HPICTURE = std::shared_ptr<Picture>;

// Releasing a drawing object: the object goes when its last holder lets go of it.
template <typename T>
bool DeleteObject(std::shared_ptr<T>& object) {
  const bool had = bool(object);
  object.reset();
  return had;
}

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Stretch modes.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Raster operations of the blits.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t SRCINVERT = 0x00660046;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

// AlphaBlend.
constexpr std::uint8_t AC_SRC_OVER = 0x00;
constexpr std::uint8_t AC_SRC_ALPHA = 0x01;
struct BLENDFUNCTION {
  std::uint8_t BlendOp = AC_SRC_OVER;
  std::uint8_t BlendFlags = 0;
  std::uint8_t SourceConstantAlpha = 255;
  std::uint8_t AlphaFormat = 0;
};

// GradientFill: colour channels are 16-bit (the 8-bit value times 256).
struct TRIVERTEX {
  int x = 0;
  int y = 0;
  std::uint16_t Red = 0;
  std::uint16_t Green = 0;
  std::uint16_t Blue = 0;
  std::uint16_t Alpha = 0;
};
struct GRADIENT_RECT {
  std::uint32_t UpperLeft = 0;
  std::uint32_t LowerRight = 1;
};
constexpr std::uint32_t GRADIENT_FILL_RECT_H = 0;
constexpr std::uint32_t GRADIENT_FILL_RECT_V = 1;

// Region combination and region kinds.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// DrawText flags.
constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// Picture types.
constexpr int PICTYPE_NONE = 0;
constexpr int PICTYPE_BITMAP = 1;
constexpr int PICTYPE_METAFILE = 2;
constexpr int PICTYPE_ICON = 3;
constexpr int PICTYPE_ENHMETAFILE = 4;

// DrawIconEx.
constexpr unsigned DI_MASK = 0x0001;
constexpr unsigned DI_IMAGE = 0x0002;
constexpr unsigned DI_NORMAL = 0x0003;

}  // namespace platform
