// SPDX-License-Identifier: MIT
#pragma once
// A shown window holding one progress bar, with the launcher's stored settings or as a new
// instance, and helpers that read its surface.
#include "controls/progressbar/ctlProgressBar.h"

#include "platform/drawing/Shapes.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

inline platform::FontSpec launcherFont() {
  platform::FontSpec font;
  font.name = QStringLiteral("Fixedsys");
  font.size = 12;
  font.charset = 134;
  return font;
}

// The bar's stored settings on the launcher window.
inline platform::PropertyBag launcherSettings() {
  platform::PropertyBag bag;
  bag.set(QStringLiteral("Value"), 0);
  bag.set(QStringLiteral("Theme"), 3);
  bag.set(QStringLiteral("TextStyle"), 3);
  bag.set(QStringLiteral("TextFont"), launcherFont());
  bag.set(QStringLiteral("Text"), QStringLiteral("*"));
  bag.set(QStringLiteral("TextEffectColor"), 16777215);
  bag.set(QStringLiteral("TextEffect"), 5);
  return bag;
}

class ProgressBarFixture : public ::testing::Test {
 protected:
  // A bar of `width` × `height` pixels in a window whose font is Arial 9.
  void make(int width = 401, int height = 25) {
    window = std::make_unique<QWidget>();
    window->resize(width + 40, height + 40);
    bar = std::make_unique<ctlProgressBar>(window.get());
    platform::AmbientProperties ambient;
    ambient.DisplayName = QStringLiteral("pgbProcess");
    bar->setAmbient(ambient);
    bar->widget()->setGeometry(20, 20, width, height);
    window->show();
    QApplication::processEvents();
  }
  void makeLauncherBar() {
    make();
    bar->loadSettings(launcherSettings());
  }
  void TearDown() override {
    bar.reset();
    window.reset();
  }

  platform::COLORREF pixel(int x, int y) const { return platform::GetPixel(bar->hDC(), x, y); }
  // The whole surface, for comparing two paintings.
  QImage surface() const {
    QImage image(bar->ScaleWidth(), bar->ScaleHeight(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, pixel(x, y));
    return image;
  }

  std::unique_ptr<QWidget> window;
  std::unique_ptr<ctlProgressBar> bar;
};
