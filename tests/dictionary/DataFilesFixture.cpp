// SPDX-License-Identifier: MIT
#include "DataFilesFixture.h"

#include "dictionary/mdlChecksum.h"

#include <QFile>

namespace suite::test {

// Writes the one-byte placeholder "x" at every path mdlChecksum::DataFiles() lists, so each data
// file exists from the start.
DataFilesFolder::DataFilesFolder() {
  for (const QString& relative : Tavrel::mdlChecksum::DataFiles()) dir_.write(relative, "x");
}

void DataFilesFolder::remove(const QString& relative) const { QFile::remove(file(relative)); }

}  // namespace suite::test
