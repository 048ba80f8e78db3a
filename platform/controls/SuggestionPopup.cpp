// SPDX-License-Identifier: MIT
#include "SuggestionPopup.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {
namespace {

constexpr int kVisibleRows = 8;
// The columns of a row.
enum Column { kWordColumn, kReadingColumn, kGlossColumn, kColumns };

// Texts the list shows or tells a screen reader (the list's window carries its name as title).
const QString kListName = QStringLiteral("输入建议");
const QString kQueryName = QStringLiteral("拼音");

// A key that goes on into the query of a full box: Latin letters, tone digits, apostrophe, blank.
bool continuesQuery(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key.text();
  if (text.size() != 1) return false;
  const QChar c = text[0];
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'\'' || c == u' ' ||
         c == u':';
}

}  // namespace

// The list window and the box's key and focus handling.
class SuggestionPopup::List : public QObject {
 public:
  List(TextBox& box, RowsFor rowsFor, Chosen chosen)
      : box_(box), edit_(static_cast<QLineEdit*>(box.widget())), rowsFor_(std::move(rowsFor)), chosen_(std::move(chosen)) {
    window_ = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The list is as tall as its rows, below the smallest size a scroll area would ask for.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    queryLabel_ = new QLabel(window_);
    queryLabel_->setAccessibleName(kQueryName);
    queryLabel_->setContentsMargins(4, 2, 4, 2);
    queryLabel_->hide();
    layout->addWidget(queryLabel_);
    rows_ = new QTreeWidget(window_);
    window_->setWindowTitle(kListName);
    rows_->setAccessibleName(kListName);
    rows_->setColumnCount(kColumns);
    rows_->setHeaderHidden(true);
    rows_->setRootIsDecorated(false);
    rows_->setUniformRowHeights(true);
    rows_->setFocusPolicy(Qt::NoFocus);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_->setTextElideMode(Qt::ElideRight);
    layout->addWidget(rows_);
    QObject::connect(rows_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { choose(item); });
    if (edit_) {
      edit_->installEventFilter(this);
      if (QWidget* top = edit_->window(); top && top != edit_) top->installEventFilter(this);
      QObject::connect(edit_, &QLineEdit::textEdited, this, [this] {
        typedOn_.clear();
        dismissed_ = false;
        refresh();
      });
    }
  }

  ~List() override { delete window_; }

  void update() {
    if (!dismissed_) refresh();
  }
  void dismiss() {
    typedOn_.clear();
    dismissed_ = true;
    close();
  }
  void setTakesFirstRow(TakesFirstRow rule) { takesFirstRow_ = std::move(rule); }
  void setDescribe(Describe describe) { describe_ = std::move(describe); }

  bool isOpen() const { return window_->isVisible(); }
  QString query() const { return edit_ ? edit_->text() + typedOn_ : QString(); }
  int rowCount() const { return rows_->topLevelItemCount(); }
  QString rowText(int row) const {
    QTreeWidgetItem* item = rows_->topLevelItem(row);
    if (!item) return {};
    QStringList parts;
    for (int c = 0; c < kColumns; ++c)
      if (!item->text(c).isEmpty()) parts << item->text(c);
    return parts.join(u' ');
  }
  int currentRow() const { return rows_->currentItem() ? rows_->indexOfTopLevelItem(rows_->currentItem()) : -1; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_) {
      // The window moved or went: the list would stand apart from its box.
      if (event->type() == QEvent::Move || event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
        dismiss();
      return false;
    }
    switch (event->type()) {
      case QEvent::KeyPress: return keyPressed(*static_cast<QKeyEvent*>(event));
      case QEvent::FocusOut:
      case QEvent::Hide:
      case QEvent::Move:
        dismiss();
        return false;
      default: return false;
    }
  }

 private:
  void refresh() {
    if (!edit_ || !edit_->hasFocus()) {
      close();
      return;
    }
    show(rowsFor(query()));
  }

  // The rows for a query that the box can take: a word the box cannot hold whole would be
  // looked up cut short.
  QList<SuggestionRow> rowsFor(const QString& typed) const {
    QList<SuggestionRow> found = typed.trimmed().isEmpty() ? QList<SuggestionRow>() : rowsFor_(typed);
    found.removeIf([this](const SuggestionRow& row) { return cutToLength(row.word, box_.MaxLength()) != row.word; });
    return found;
  }

  void show(const QList<SuggestionRow>& found) {
    queryLabel_->setVisible(!typedOn_.isEmpty());
    queryLabel_->setText(kQueryName + QStringLiteral(": ") + query());
    rows_->clear();
    for (const SuggestionRow& row : found) {
      auto* item = new QTreeWidgetItem(rows_, QStringList{row.word, row.reading, row.gloss});
      item->setToolTip(kGlossColumn, row.gloss);
    }
    if (!found.isEmpty() && takesFirstRow_ && takesFirstRow_(query())) rows_->setCurrentItem(rows_->topLevelItem(0));
    if (found.isEmpty() && typedOn_.isEmpty()) {
      close();
      return;
    }
    place();
    announce();
  }

  bool keyPressed(const QKeyEvent& key) {
    if (typesOnInFullBox(key)) {
      // Typing on past a full box goes only as far as there are suggestions; a key that leads to
      // none is refused, as the full box refuses it.
      const QList<SuggestionRow> found = rowsFor(query() + key.text());
      if (found.isEmpty()) return true;
      typedOn_ += key.text();
      dismissed_ = false;
      show(found);
      return true;
    }
    if (key.key() == Qt::Key_Backspace && !typedOn_.isEmpty()) {
      typedOn_.chop(1);
      dismissed_ = false;
      if (typedOn_.isEmpty() && edit_->text().isEmpty()) close();
      else refresh();
      return true;
    }
    if (!isOpen()) return false;
    switch (key.key()) {
      case Qt::Key_Down: return moveBy(1);
      case Qt::Key_Up: return moveBy(-1);
      case Qt::Key_PageDown: return moveBy(kVisibleRows - 1);
      case Qt::Key_PageUp: return moveBy(-(kVisibleRows - 1));
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Without a chosen row, Enter does what it does in the box.
        if (!rows_->currentItem()) return false;
        choose(rows_->currentItem());
        return true;
      case Qt::Key_Escape:
        dismiss();
        return true;
      default: return false;
    }
  }

  bool typesOnInFullBox(const QKeyEvent& key) const {
    if (!continuesQuery(key) || box_.MaxLength() <= 0) return false;
    if (!typedOn_.isEmpty()) return true;
    const bool full = TextBox::characterCount(edit_->text()) >= box_.MaxLength() && !edit_->hasSelectedText();
    // A blank or a tone digit cannot begin what is typed on.
    return full && key.text()[0].isLetter();
  }

  bool moveBy(int step) {
    const int count = rows_->topLevelItemCount();
    if (count == 0) return true;
    const int row = currentRow() < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(currentRow() + step, 0, count - 1);
    QTreeWidgetItem* item = rows_->topLevelItem(row);
    rows_->setCurrentItem(item);
    rows_->scrollToItem(item);
    announceFocusOn(row);
    announce();
    return true;
  }

  // The focus stays in the box: a screen reader hears of the row as it becomes current, by its
  // first cell (the hidden header has cells of its own, before the rows').
  void announceFocusOn(int row) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(rows_);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, kWordColumn) : nullptr;
    if (!cell) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }

  // Tells a screen reader of the open list through the box's description, which changes with
  // the rows and the current row and goes when the list closes.
  void announce() {
    const int row = currentRow();
    setDescription(isOpen() && describe_ ? describe_(rowCount(), row, rowText(row)) : QString());
  }
  void setDescription(const QString& text) {
    if (!edit_ || edit_->accessibleDescription() == text) return;
    edit_->setAccessibleDescription(text);
    QAccessibleEvent changed(edit_.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }

  void choose(QTreeWidgetItem* item) {
    if (!item) return;
    const QString word = item->text(kWordColumn);
    dismiss();
    box_.setText(word);
    if (edit_) edit_->setCursorPosition(int(edit_->text().size()));
    if (chosen_) chosen_(word);
  }

  void close() {
    if (window_->isVisible()) window_->hide();
    setDescription(QString());
  }

  void place() {
    rows_->resizeColumnToContents(kWordColumn);
    rows_->resizeColumnToContents(kReadingColumn);
    const int hintedHeight = rows_->sizeHintForRow(0);
    const int rowHeight = hintedHeight > 0 ? hintedHeight : edit_->height();
    const int shown = std::clamp(rows_->topLevelItemCount(), 1, kVisibleRows);
    const int labelHeight = queryLabel_->isVisible() ? queryLabel_->sizeHint().height() : 0;
    const int height = labelHeight + shown * rowHeight + 2 * rows_->frameWidth();
    // A popup of the box's window: on Wayland, where a window knows no place on the screen, the
    // compositor puts it relative to that window, at the offset the two global points give.
    window_->winId();
    if (QWindow* parent = edit_->window()->windowHandle()) window_->windowHandle()->setTransientParent(parent);
    window_->setGeometry(QRect(edit_->mapToGlobal(QPoint(0, edit_->height())), QSize(edit_->width(), height)));
    if (!window_->isVisible()) window_->show();
  }

  TextBox& box_;
  QPointer<QLineEdit> edit_;
  RowsFor rowsFor_;
  Chosen chosen_;
  QWidget* window_ = nullptr;
  QLabel* queryLabel_ = nullptr;
  QTreeWidget* rows_ = nullptr;
  QString typedOn_;          // typed on past a full box
  bool dismissed_ = false;  // closed by the user or the page; stays closed until typing
  TakesFirstRow takesFirstRow_;
  Describe describe_;
};

SuggestionPopup::SuggestionPopup(TextBox& box, RowsFor rowsFor, Chosen chosen)
    : list_(std::make_unique<List>(box, std::move(rowsFor), std::move(chosen))) {}

SuggestionPopup::~SuggestionPopup() = default;

void SuggestionPopup::update() { list_->update(); }
void SuggestionPopup::close() { list_->dismiss(); }
void SuggestionPopup::setTakesFirstRow(TakesFirstRow rule) { list_->setTakesFirstRow(std::move(rule)); }
void SuggestionPopup::setDescribe(Describe describe) { list_->setDescribe(std::move(describe)); }
bool SuggestionPopup::isOpen() const { return list_->isOpen(); }
QString SuggestionPopup::query() const { return list_->query(); }
int SuggestionPopup::rowCount() const { return list_->rowCount(); }
QString SuggestionPopup::rowText(int row) const { return list_->rowText(row); }
int SuggestionPopup::currentRow() const { return list_->currentRow(); }

}  // namespace platform
