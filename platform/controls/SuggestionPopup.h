// SPDX-License-Identifier: MIT
#pragma once
// A list of suggestions that opens under a text box while the user types: each row a word, its
// reading and a short gloss. Up and Down (and Page Up, Page Down) move through the rows while the
// focus stays in the box, Enter or a click chooses the current row, Escape closes the list. The
// box's own limit is kept: in a box that is full, typed Latin letters and digits go on into the
// list's query (shown above the rows) instead of the box, as far as they lead to suggestions.
#include "platform/controls/TextBox.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

struct SuggestionRow {
  QString word;  // what a choice puts into the box
  QString reading;
  QString gloss;
};

class SuggestionPopup {
 public:
  // `rowsFor` gives the rows for what has been typed; `chosen` runs after a chosen row's word has
  // been put into the box.
  using RowsFor = std::function<QList<SuggestionRow>(const QString& typed)>;
  using Chosen = std::function<void(const QString& word)>;

  SuggestionPopup(TextBox& box, RowsFor rowsFor, Chosen chosen);
  ~SuggestionPopup();
  SuggestionPopup(const SuggestionPopup&) = delete;
  SuggestionPopup& operator=(const SuggestionPopup&) = delete;

  // Asks for the rows of what is typed now, as after a keystroke (when new rows may be there);
  // nothing once the list was closed, until the user types again.
  void update();
  // Closes the list until the user types again (the page has searched).
  void close();

  // Whether the first row is the current one as soon as the list opens for `query`, so that
  // Enter takes it; without this rule Enter takes a row only after the user moved to one.
  using TakesFirstRow = std::function<bool(const QString& query)>;
  void setTakesFirstRow(TakesFirstRow rule);
  // What a screen reader is told of the open list: its row count and the current row (-1 for
  // none, with an empty text); an empty text says nothing. The box carries it as its
  // description while the list is open.
  using Describe = std::function<QString(int rowCount, int currentRow, const QString& currentText)>;
  void setDescribe(Describe describe);

  bool isOpen() const;
  // What the list asks for: the box's text and, in a full box, what was typed on.
  QString query() const;
  int rowCount() const;
  // The row's word, reading and gloss separated by blanks, as the list shows it.
  QString rowText(int row) const;
  int currentRow() const;

 private:
  class List;
  std::unique_ptr<List> list_;
};

}  // namespace platform
