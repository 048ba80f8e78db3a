/*
 * Reads a whole file, found at its platform-native path, into memory in one go.
 */
#include "dictionary/LineFile.h"

#include "platform/FileSystem.h"

#include <QFile>

namespace Tavrel::lexicon {

QByteArray readWholeFile(const QString& path) {
  QFile file(platform::nativePath(path));
  // A file that cannot be opened gives an empty array.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray text = file.readAll();
  file.close();
  return text;
}

}  // namespace Tavrel::lexicon
