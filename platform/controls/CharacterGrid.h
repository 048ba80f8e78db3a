// SPDX-License-Identifier: MIT
#pragma once
// A scrolling grid of characters in groups, each group under its heading. Every cell is a button
// named for assistive technology by its text; a click, Enter or Space chooses it. The grid is one
// stop of the Tab order: the arrow keys, Home and End move through its cells. A numbered grid
// shows 1 to 9 and 0 in its first ten cells and takes those keys anywhere in its window.
#include "platform/controls/Control.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class CharacterGrid : public Control {
 public:
  struct Group {
    QString heading;  // none when empty
    QStringList items;
  };

  explicit CharacterGrid(QWidget* parent = nullptr);

  // Replaces the cells; the view goes back to the top.
  void setGroups(const QList<Group>& groups);
  void setNumbered(bool numbered);
  // The size of a cell's text in points, and the cell's side in pixels.
  void setCellLook(double points, int side);
  // Called with a cell's text when it is chosen.
  void setChosenHandler(std::function<void(const QString&)> chosen);
  // A cell's context menu (right button, Menu key, Shift+F10): each entry is called with the
  // cell's text.
  struct CellAction {
    QString caption;  // "&" marks the access key
    std::function<void(const QString&)> chosen;
  };
  void setCellMenu(QList<CellAction> entries);

  int itemCount() const;
  QString item(int index) const;
  // Chooses a cell as a click on it does.
  void choose(int index);
  // Gives the keyboard focus to the cell that holds it last, the first cell at first.
  void takeFocus();

 private:
  class View;
  View* view_;
};

}  // namespace platform
