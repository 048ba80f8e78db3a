// SPDX-License-Identifier: MIT
// The committed fuzz seed corpus is what the builders make, and each valid seed loads.
#include "SeedCorpus.h"
#include "imaging/cls32bppDIB.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Each seed must match its committed file byte for byte. Seeds without -cut or -flipped in their
// names must also load through cls32bppDIB. The final count fails when there are more committed
// files than seeds.
TEST(SeedCorpus, CommittedCopyMatchesTheBuildersAndValidSeedsLoad) {
  const QDir root(QStringLiteral(SEED_CORPUS_DIR));
  int files = 0;
  for (const suite::test::SeedFile& seed : suite::test::seedCorpus()) {
    QFile file(root.filePath(seed.reader + QLatin1Char('/') + seed.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName()) << ": run write_seed_corpus fuzz/corpus";
    EXPECT_EQ(file.readAll(), seed.bytes) << qPrintable(seed.name) << ": run write_seed_corpus fuzz/corpus";
    if (!seed.name.contains(QLatin1String("-cut")) && !seed.name.contains(QLatin1String("-flipped"))) {
      cls32bppDIB dib;
      EXPECT_TRUE(dib.LoadPicture_Stream(seed.bytes)) << qPrintable(seed.name);
    }
    ++files;
  }
  int committed = 0;
  // Counts only the files directly inside each reader folder.
  for (const QString& reader : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    committed += int(QDir(root.filePath(reader)).entryList(QDir::Files).size());
  EXPECT_EQ(committed, files) << "fuzz/corpus holds files the builders no longer make";
}
