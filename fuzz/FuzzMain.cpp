// SPDX-License-Identifier: MIT
// Starts Qt once for the fuzz targets: the picture loader needs the image plugins.
#include "imaging/ImageLimits.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
#ifndef FUZZ_AT_FULL_SIZE_LIMIT
  // 4 megapixels (16 MB of pixels) keeps each run fast and still covers every realistic input;
  // Qt's readers take their allocation cap from this limit. fuzz_large keeps the real limit.
  imaging::setMaxImagePixels(std::int64_t(4) << 20);
#endif
  return 0;
}
