// SPDX-License-Identifier: MIT
// Writes the fuzz seed corpus into <folder>/<reader>/<name>, replacing what was there.
// Usage: write_seed_corpus <folder>   (the repository's is fuzz/corpus)
#include "SeedCorpus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_seed_corpus <folder>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const QString& reader : {QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("ico"), QStringLiteral("bmp")})
    QDir(root.filePath(reader)).removeRecursively();
  for (const suite::test::SeedFile& seed : suite::test::seedCorpus()) {
    root.mkpath(seed.reader);
    QFile file(root.filePath(seed.reader + QLatin1Char('/') + seed.name));
    if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
