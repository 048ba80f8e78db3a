// Starts Qt once for the fuzz targets: the picture loader needs the image plugins.
#include "imaging/ImageLimits.h"

#include <QGuiApplication>
#include <QImageReader>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
  // Qt's readers otherwise allocate up to 256 MB for any size a header claims, which makes each
  // run of the readers built on them take seconds; 16 MB still covers every realistic input.
  QImageReader::setAllocationLimit(16);
  imaging::setMaxImagePixels(std::int64_t(4) << 20);  // the kit's own readers alike: 16 MB of pixels
  return 0;
}
