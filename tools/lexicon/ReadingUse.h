// SPDX-License-Identifier: MIT
#pragma once
// Which readings of a character are in use, and how much: the counts of kHanyuPinlu (a
// frequency dictionary of modern Mandarin), kMandarin's customary reading and the readings of
// the standard dictionaries (kTGHZ2013, kXHC1983, kHanyuPinyin), all from Unihan.
#include "Unihan.h"

#include <QStringList>

namespace lxdtool {

class ReadingUse {
 public:
  explicit ReadingUse(const UnihanTable& unihan) : unihan_(unihan) {}

  // The Unihan fields that the reading order reads.
  static QSet<QString> unihanFields();

  // The readings of a character (tone marks, lower case), the usual one first, the others by
  // their counts, then in the dictionaries' order; each once.
  QStringList readings(const QString& character) const;

  // The usual reading: of the current standard's readings (kTGHZ2013, or all dictionaries'
  // readings when it has none), the one counted most often; kMandarin's reading on a tie.
  // Empty when no source gives a reading.
  QString usual(const QString& character) const;

  // The readings of the current standard (kTGHZ2013), or kMandarin's when it has none.
  QStringList standardReadings(const QString& character) const;

  // How often `reading` of `character` is counted (a traditional form borrows the counts of its
  // simplified form); 0 when it is not counted.
  int count(const QString& character, const QString& reading) const;
  int totalCount(const QString& character) const;

 private:
  QString field(const QString& character, const QString& name) const;
  QList<std::pair<QString, int>> counts(const QString& character) const;
  QStringList dictionaryReadings(const QString& character) const;

  const UnihanTable& unihan_;
};

// The readings of "0004.110:ài 0123.456,0123.457:hǎo,hào" style fields, in order.
QStringList indexedReadings(QStringView value);

}  // namespace lxdtool
