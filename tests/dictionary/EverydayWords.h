// SPDX-License-Identifier: MIT
#pragma once
// The table of everyday words (data/everyday-words.tsv) and how well the suggestions bring them:
// for each, what a learner types on its page and the word that should come first. Used by the
// test over the shipped lexicons and by the suggestion benchmark, which both print the figure.
#include "dictionary/suggest/Suggestions.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace suite::test {

struct EverydayWord {
  Tavrel::suggest::Page page;
  QString typed;
  QString word;
};

// The table's rows; empty when the file cannot be read.
inline std::vector<EverydayWord> everydayWords(const QString& path) {
  std::vector<EverydayWord> words;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return words;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> cells = line.split('\t');
    if (line.startsWith('#') || cells.size() != 3) continue;
    const auto page = cells[0] == "english" ? Tavrel::suggest::Page::English : Tavrel::suggest::Page::Word;
    words.push_back({page, QString::fromUtf8(cells[1]), QString::fromUtf8(cells[2])});
  }
  return words;
}

struct EverydayFigure {
  int words = 0;
  int first = 0;
  int inFirstThree = 0;
  QStringList misses;  // "typed: expected (rank n, first X)"

  double firstShare() const { return words ? 100.0 * first / words : 0; }
  double firstThreeShare() const { return words ? 100.0 * inFirstThree / words : 0; }
};

// Where each word of the table comes among the suggestions for its typed text.
inline EverydayFigure rankEverydayWords(Tavrel::suggest::Suggestions& suggestions,
                                        const std::vector<EverydayWord>& table) {
  EverydayFigure figure;
  for (const EverydayWord& w : table) {
    const auto rows = suggestions.find(w.page, w.typed);
    qsizetype rank = -1;
    for (std::size_t i = 0; i < rows.size() && rank < 0; ++i)
      if (rows[i].word.compare(w.word, Qt::CaseInsensitive) == 0) rank = qsizetype(i);
    ++figure.words;
    if (rank == 0) ++figure.first;
    if (rank >= 0 && rank < 3) ++figure.inFirstThree;
    if (rank != 0)
      figure.misses << QStringLiteral("%1: %2 (place %3, first %4)")
                           .arg(w.typed, w.word, rank < 0 ? QStringLiteral("none") : QString::number(rank + 1),
                                rows.empty() ? QString() : rows[0].word);
  }
  return figure;
}

}  // namespace suite::test
