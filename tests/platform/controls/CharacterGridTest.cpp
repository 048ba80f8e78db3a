// SPDX-License-Identifier: MIT
// The character grid drawn at the pixel densities the suite runs at: its frame is whole on all
// four sides.
#include "platform/controls/CharacterGrid.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Whether a line of the frame crosses the middle of the edge on `side` of `image`: a pixel
// darker than the white background among the two outermost device pixels.
bool frameAt(const QImage& image, Qt::Edge side) {
  const int w = image.width(), h = image.height();
  for (int inset = 0; inset < 2; ++inset) {
    const QPoint p = side == Qt::LeftEdge    ? QPoint(inset, h / 2)
                     : side == Qt::RightEdge ? QPoint(w - 1 - inset, h / 2)
                     : side == Qt::TopEdge   ? QPoint(w / 2, inset)
                                             : QPoint(w / 2, h - 1 - inset);
    if (qGray(image.pixel(p)) < 235) return true;
  }
  return false;
}

TEST(CharacterGrid, FrameIsWholeAtEveryPixelDensity) {
  QWidget window;
  window.resize(440, 100);
  platform::CharacterGrid grid(&window);
  grid.moveTwips(120, 120, 6360, 900);  // as the word card places it
  grid.setCellLook(18, 44);
  grid.setGroups({{QString(), {QStringLiteral("画"), QStringLiteral("蛇"), QStringLiteral("添"), QStringLiteral("足")}}});
  window.show();
  for (const double scale : {1.0, 1.5, 2.0}) {
    QImage image((QSizeF(grid.widget()->size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    grid.widget()->render(&image);
    for (const auto& [side, name] : {std::pair{Qt::LeftEdge, "left"}, std::pair{Qt::TopEdge, "top"},
                                     std::pair{Qt::RightEdge, "right"}, std::pair{Qt::BottomEdge, "bottom"}})
      EXPECT_TRUE(frameAt(image, side)) << name << " edge at " << scale << "x";
  }
}

}  // namespace
