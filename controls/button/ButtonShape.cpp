// SPDX-License-Identifier: MIT
#include "ButtonShape.h"

#include "ButtonCodes.h"

#include <initializer_list>
#include <utility>

namespace button {

using namespace platform;

namespace {

HRGN withoutPixels(int w, int h, std::initializer_list<std::pair<int, int>> pixels) {
  HRGN region = CreateRectRgn(0, 0, w, h);
  // Each cut pixel is a 1 × 1 rectangle taken out of the region.
  for (auto [x, y] : pixels) CombineRgn(region, region, CreateRectRgn(x, y, x + 1, y + 1), RGN_DIFF);
  return region;
}

}  // namespace

HRGN BuildWindowRegion(int buttonType, int w, int h) {
  switch (Style(buttonType)) {
    case Style::OutlinedBevel:
    case Style::Shaded:
      return withoutPixels(w, h, {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}});
    case Style::Lightened:
      // Lightened cuts only the bottom-left and top-right corners.
      return withoutPixels(w, h, {{0, h - 1}, {w - 1, 0}});
    case Style::Glossy:
    case Style::Rounded:
      // Three pixels are cut at each corner: the corner pixel and its two neighbours along the
      // edges.
      return withoutPixels(w, h, {{0, 0}, {1, 0}, {0, 1}, {w - 2, 0}, {w - 1, 0}, {w - 1, 1},
                                  {0, h - 1}, {1, h - 1}, {0, h - 2}, {w - 2, h - 1}, {w - 1, h - 1}, {w - 1, h - 2}});
    case Style::Oval:
      return CreateEllipticRgn(0, 0, w, h);
    default:
      return CreateRectRgn(0, 0, w, h);
  }
}

QChar AccessKeyOf(const QString& caption) {
  // A caption shorter than two characters cannot hold "&" plus a key.
  if (caption.size() < 2) return {};
  const qsizetype p = caption.indexOf(QLatin1Char('&'));
  if (p < 0 || p == caption.size() - 1) return {};
  // "&Save" gives 's'.
  if (caption[p + 1] != QLatin1Char('&')) return caption[p + 1].toLower();
  // After "&&" the search goes on from the next "&": "&&&x" gives 'x', "A&&B" gives none, and a
  // second "&&" gives none as well.
  const qsizetype q = caption.indexOf(QLatin1Char('&'), p + 2);
  if (q < 0 || q == caption.size() - 1) return {};
  if (caption[q + 1] == QLatin1Char('&')) return {};
  return caption[q + 1].toLower();
}

}  // namespace button
