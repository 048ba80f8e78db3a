// SPDX-License-Identifier: MIT
#include "Text.h"

#include "FontResolver.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Text with its access-key marks removed, and the position of the underlined character.
struct Shown {
  QString text;
  int underline = -1;
};

// Each "&" followed by another character is dropped and that character kept. "&&" leaves one "&"
// and marks nothing; any other pair records the kept character's index in the stripped text, and a
// later mark overwrites an earlier one. A lone "&" at the very end stays. For example, "Sa&ve &&
// Exit" gives "Save & Exit" with underline 2.
Shown stripPrefixes(const QString& text) {
  Shown out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
      ++i;
      if (text[i] != QLatin1Char('&')) out.underline = int(out.text.size());
    }
    out.text += text[i];
  }
  return out;
}

struct Line {
  QString text;
  // Together with underline, this lets paintLine find the marked character's index inside the
  // line.
  int start = 0;  // position of its first character in the shown text
  // The pixel width of `text` as drawn, after trimming and any ellipsis.
  int width = 0;
};

int widthOf(const QFontMetrics& fm, const QString& s) { return fm.horizontalAdvance(s); }

// Only spaces are removed, so a space left before a break is neither measured nor drawn.
QString trimmedRight(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
  return s.left(n);
}

// Greedy breaking of one paragraph at the line-break opportunities Qt finds (spaces, and between
// Chinese characters).
void breakParagraph(const QFontMetrics& fm, const QString& para, int offset, int maxWidth, std::vector<Line>& out) {
  // Collects every line-break position after 0; toNextBoundary gives -1 once there are none left,
  // which ends the loop.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, para);
  std::vector<int> breaks;
  for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) breaks.push_back(int(p));
  int lineStart = 0;
  // Each pass keeps the furthest break whose trimmed text fits in maxWidth. The first break past
  // lineStart is taken even when too wide, so an overlong word stays whole on its own line.
  // Scanning stops at the first break that overflows. For example, with maxWidth 100 and breaks 6,
  // 12 and 18 at widths 40, 95 and 140, the line ends at 12.
  while (lineStart < para.size()) {
    int chosen = -1;
    for (int b : breaks) {
      if (b <= lineStart) continue;
      if (chosen < 0 || widthOf(fm, trimmedRight(para.mid(lineStart, b - lineStart))) <= maxWidth) chosen = b;
      if (widthOf(fm, trimmedRight(para.mid(lineStart, b - lineStart))) > maxWidth) break;
    }
    // When no break lies beyond lineStart, the rest of the paragraph becomes one line.
    if (chosen < 0) chosen = int(para.size());
    const QString text = trimmedRight(para.mid(lineStart, chosen - lineStart));
    // `offset + lineStart` is the line's position in the whole shown text, not just in this
    // paragraph.
    out.push_back({text, offset + lineStart, widthOf(fm, text)});
    lineStart = chosen;
  }
}

// Drops whole characters from the end until the rest plus "..." fits. When even one character does
// not fit, "..." alone is returned, and it may itself be wider than maxWidth.
QString withEllipsis(const QFontMetrics& fm, const QString& text, int maxWidth) {
  if (widthOf(fm, text) <= maxWidth) return text;
  const QString dots = QStringLiteral("...");
  for (qsizetype n = text.size() - 1; n > 0; --n)
    if (widthOf(fm, text.left(n) + dots) <= maxWidth) return text.left(n) + dots;
  return dots;
}

std::vector<Line> layoutLines(const QFontMetrics& fm, const QString& shown, const RECT& rc, unsigned format) {
  std::vector<Line> lines;
  if (format & DT_SINGLELINE) {
    // A single line is neither split at "\n" nor word-broken.
    lines.push_back({shown, 0, widthOf(fm, shown)});
  } else {
    int start = 0;
    for (const QString& raw : shown.split(QLatin1Char('\n'))) {
      QString para = raw;
      // A "\r" before the "\n" is dropped, so "\r\n" counts as one break.
      if (para.endsWith(QLatin1Char('\r'))) para.chop(1);
      // An empty paragraph still yields an empty line, so blank lines keep their height.
      if ((format & DT_WORDBREAK) && !para.isEmpty())
        breakParagraph(fm, para, start, rc.width(), lines);
      else
        lines.push_back({para, start, widthOf(fm, para)});
      // Advances by the raw length plus the "\n", so a chopped "\r" is still counted. For example,
      // "ab\r\ncd" gives the second line a start of 4.
      start += int(raw.size()) + 1;
    }
  }
  // Ellipsis is applied after breaking, so with DT_WORDBREAK it only cuts lines still too wide,
  // such as a single long word.
  if (format & DT_END_ELLIPSIS)
    for (Line& line : lines) {
      const QString cut = withEllipsis(fm, line.text, rc.width());
      if (cut != line.text) {
        line.text = cut;
        line.width = widthOf(fm, cut);
      }
    }
  return lines;
}

// Renders one line with Qt onto a transparent layer and blends it onto the bitmap at (x, y). The
// layer has the bitmap's scale, so that glyphs are rendered at the bitmap's own density.
void paintLine(DC& dc, const QFont& font, const Line& line, int underline, int x, int y,
               const std::optional<RECT>& clip) {
  const QFontMetrics fm(font);
  const int height = fm.height();
  Bitmap& bmp = dc.target();
  const int scale = bmp.scale();
  // Device pixels outside the clip, or outside the bitmap when there is none, are left alone.
  const RECT deviceClip = clip ? bmp.deviceRect(*clip) : RECT{0, 0, bmp.width(), bmp.height()};
  const auto clipped = [&](int xx, int yy) { return !PtInRect(deviceClip, {xx, yy}); };
  // Logical coordinates times scale give device pixels; left and top are where the layer's origin
  // lands.
  const int left = x * scale;
  const int top = y * scale;
  // The background box is the line's width by the font height. It is filled before the empty-text
  // return, so an empty line still paints its background when opaque.
  if (dc.bkMode == OPAQUE) {
    const RECT area = bmp.deviceArea({x, y, x + line.width, y + height});
    for (int yy = area.top; yy < area.bottom; ++yy)
      for (int xx = area.left; xx < area.right; ++xx)
        if (!clipped(xx, yy)) bmp.setPixel(xx, yy, pixelOf(dc.bkColor));
  }
  if (line.text.isEmpty()) return;
  // One line height of extra width keeps slanted glyphs from being cut at the layer's right edge.
  const int slack = height;  // room for italic overhang
  QImage layer((line.width + slack) * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  if (layer.isNull()) return;
  // With this ratio, the painter works in logical units matching fm, while the layer holds
  // scale-times as many pixels.
  layer.setDevicePixelRatio(scale);
  layer.fill(Qt::transparent);
  const QColor colour(GetRValue(dc.textColor), GetGValue(dc.textColor), GetBValue(dc.textColor));
  {
    QPainter painter(&layer);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(0, fm.ascent(), line.text);
    // The underline index becomes relative to this line; an index on another line, or -1, falls
    // outside and draws nothing.
    const int local = underline - line.start;
    if (local >= 0 && local < line.text.size()) {
      const int ux = fm.horizontalAdvance(line.text.left(local));
      const int uw = fm.horizontalAdvance(line.text.mid(local, 1));
      // The underline row is capped at the layer's last logical row.
      const int uy = std::min(fm.ascent() + fm.underlinePos(), height - 1);
      painter.fillRect(ux, uy, uw, std::max(1, fm.lineWidth()), colour);
    }
  }
  // The layer's alpha serves only as coverage; the colour itself comes from ink in the bitmap's
  // pixel form.
  const std::uint32_t ink = pixelOf(dc.textColor);
  for (int ly = 0; ly < layer.height(); ++ly) {
    const int yy = top + ly;
    if (yy < 0 || yy >= bmp.height()) continue;
    const auto* src = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(ly));
    for (int lx = 0; lx < layer.width(); ++lx) {
      const int xx = left + lx;
      const std::uint32_t a = src[lx] >> 24;
      if (a == 0 || xx < 0 || xx >= bmp.width() || clipped(xx, yy)) continue;
      const std::uint32_t d = bmp.pixel(xx, yy);
      std::uint32_t out = 0;
      // Blends the three low bytes with rounding and leaves the top byte 0. For example, ink 0
      // over 255 at a = 128 gives (0 + 255·127 + 127) / 255 = 127.
      for (int c = 0; c < 24; c += 8) {
        const std::uint32_t blended = (((ink >> c) & 0xFF) * a + ((d >> c) & 0xFF) * (255 - a) + 127) / 255;
        out |= blended << c;
      }
      bmp.setPixel(xx, yy, out);
    }
  }
}

}  // namespace

int DrawText(HDC dc, const QString& text, RECT& rc, unsigned format) {
  // A null context draws nothing and gives height 0.
  if (!dc) return 0;
  const QFont font = toQFont(dc->font->spec());
  const QFontMetrics fm(font);
  // With DT_NOPREFIX the text is shown as given, with no underline.
  const Shown shown = (format & DT_NOPREFIX) ? Shown{text, -1} : stripPrefixes(text);
  const std::vector<Line> lines = layoutLines(fm, shown.text, rc, format);
  const int lineHeight = fm.height();
  const int total = lineHeight * int(lines.size());
  // Measurement only: nothing is painted, and the extent includes breaking and ellipsis.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    rc.right = rc.left + widest;
    rc.bottom = rc.top + total;
    return total;
  }
  int y = rc.top;
  if (format & DT_SINGLELINE) {
    // Vertical placement applies only to single lines; multiple lines always start at the top. For
    // example, top 0, bottom 30 and line height 16 give y = 7.
    if (format & DT_VCENTER) y = (rc.top + rc.bottom - lineHeight) / 2;
    else if (format & DT_BOTTOM) y = rc.bottom - lineHeight;
  }
  const std::optional<RECT> clip = (format & DT_NOCLIP) ? std::nullopt : std::optional<RECT>(rc);
  for (const Line& line : lines) {
    int x = rc.left;
    // Each line is centred by its own width. For example, left 0, right 100 and width 40 give x =
    // 30.
    if (format & DT_CENTER) x = (rc.left + rc.right - line.width) / 2;
    else if (format & DT_RIGHT) x = rc.right - line.width;
    paintLine(*dc, font, line, shown.underline, x, y, clip);
    y += lineHeight;
  }
  // This equals the line count times the line height, the same as `total`.
  return y - rc.top;
}

bool TextOut(HDC dc, int x, int y, const QString& text) {
  if (!dc) return false;
  const QFont font = toQFont(dc->font->spec());
  // No breaking, prefixes, clip or underline: the whole text is one line.
  paintLine(*dc, font, Line{text, 0, QFontMetrics(font).horizontalAdvance(text)}, -1, x, y, std::nullopt);
  return true;
}

bool GetTextExtentPoint32(HDC dc, const QString& text, SIZE& size) {
  if (!dc) return false;
  const QFontMetrics fm(toQFont(dc->font->spec()));
  // The width is the advance of the text as one line, and the height is the font's line height.
  size = {fm.horizontalAdvance(text), fm.height()};
  return true;
}

}  // namespace platform
