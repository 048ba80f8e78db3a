// SPDX-License-Identifier: MIT
#pragma once
// The fuzz seed corpus: small valid and broken files of each format, made by the test builders.
// fuzz/corpus/<reader>/<name> holds a committed copy (written by write_seed_corpus).
#include <QByteArray>
#include <QString>

#include <vector>

namespace suite::test {

struct SeedFile {
  QString reader;  // png, gif, ico or bmp: the fuzz target it seeds
  QString name;
  QByteArray bytes;
};

std::vector<SeedFile> seedCorpus();

}  // namespace suite::test
