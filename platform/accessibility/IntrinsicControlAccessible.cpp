// SPDX-License-Identifier: MIT
#include "IntrinsicControlAccessible.h"

#include "platform/controls/OutOfView.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <memory>

namespace platform::accessibility {
namespace {

// withoutFrameMarkers replaces these two characters with line breaks.
constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

// The label whose buddy `widget` is, among the widgets of its window.
QLabel* labelFor(const QWidget* widget) {
  const QWidget* window = widget->window();
  // Every label of the window is searched on each name or relation query, and the first one whose
  // buddy is the widget is used.
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() == widget) return label;
  return nullptr;
}

// A label's text as a name: without the colon that leads to the control.
QString nameFromLabel(const QLabel& label) {
  QString name = label.text().trimmed();
  while (name.endsWith(u'：') || name.endsWith(u':')) name.chop(1);
  return name.trimmed();
}

// The text interface of a page, handing on to Qt's with the frame markers gone.
class PageText : public QAccessibleTextInterface {
 public:
  // Does not own inner. It is replaced one character for one, so the offsets and counts passed
  // through stay valid.
  explicit PageText(QAccessibleTextInterface* inner) : inner_(inner) {}

  void selection(int i, int* start, int* end) const override { inner_->selection(i, start, end); }
  int selectionCount() const override { return inner_->selectionCount(); }
  void addSelection(int start, int end) override { inner_->addSelection(start, end); }
  void removeSelection(int i) override { inner_->removeSelection(i); }
  void setSelection(int i, int start, int end) override { inner_->setSelection(i, start, end); }
  int cursorPosition() const override { return inner_->cursorPosition(); }
  void setCursorPosition(int position) override { inner_->setCursorPosition(position); }
  QString text(int start, int end) const override { return withoutFrameMarkers(inner_->text(start, end)); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return withoutFrameMarkers(inner_->textBeforeOffset(offset, type, start, end));
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return withoutFrameMarkers(inner_->textAfterOffset(offset, type, start, end));
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return withoutFrameMarkers(inner_->textAtOffset(offset, type, start, end));
  }
  int characterCount() const override { return inner_->characterCount(); }
  QRect characterRect(int offset) const override { return inner_->characterRect(offset); }
  int offsetAtPoint(const QPoint& point) const override { return inner_->offsetAtPoint(point); }
  void scrollToSubstring(int start, int end) override { inner_->scrollToSubstring(start, end); }
  QString attributes(int offset, int* start, int* end) const override {
    return inner_->attributes(offset, start, end);
  }

 private:
  QAccessibleTextInterface* inner_;
};

// Wraps Qt's interface and forwards most calls to it. It adds naming from a buddy label, a
// read-only document role for text browsers and hiding for controls parked outside their window.
class IntrinsicControlAccessible : public QAccessibleInterface {
 public:
  IntrinsicControlAccessible(QWidget* widget, QAccessibleInterface* inner)
      : widget_(widget), inner_(inner), innerId_(QAccessible::uniqueId(inner)) {
    // pageText_ is made only for a text browser whose interface has text. Its presence alone
    // selects the document role, the read-only state, the filtered value and the replaced text
    // interface.
    if (qobject_cast<QTextBrowser*>(widget) && inner->textInterface())
      pageText_ = std::make_unique<PageText>(inner->textInterface());
  }
  ~IntrinsicControlAccessible() override {
    // Qt's interface is registered on its own; it goes with ours.
    if (innerId_ && QAccessible::accessibleInterface(innerId_) == inner_) QAccessible::deleteAccessibleInterface(innerId_);
  }

  // Becomes invalid once the widget is gone.
  bool isValid() const override { return widget_ && inner_->isValid(); }
  QObject* object() const override { return widget_.data(); }
  QWindow* window() const override { return inner_->window(); }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto list = inner_->relations(match);
    // The label relation is added only when asked for and not already reported by Qt's interface.
    if (!(match & QAccessible::Label) || !widget_) return list;
    QLabel* label = labelFor(widget_);
    QAccessibleInterface* labelInterface = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    if (!labelInterface) return list;
    for (const auto& relation : list)
      if (relation.first == labelInterface && (relation.second & QAccessible::Label)) return list;
    list.append({labelInterface, QAccessible::Label});
    return list;
  }
  QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return inner_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return inner_->parent(); }
  QAccessibleInterface* child(int index) const override { return inner_->child(index); }
  int childCount() const override { return inner_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(child); }

  QString text(QAccessible::Text t) const override {
    QString text = inner_->text(t);
    // Named after its label unless given a name of its own.
    if (t == QAccessible::Name && widget_ && widget_->accessibleName().isEmpty())
      if (const QLabel* label = labelFor(widget_)) text = nameFromLabel(*label);
    // Only the value of a page is filtered; other texts pass as Qt gives them.
    return pageText_ && t == QAccessible::Value ? withoutFrameMarkers(text) : text;
  }
  void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
  QRect rect() const override { return inner_->rect(); }
  QAccessible::Role role() const override { return pageText_ ? QAccessible::Document : inner_->role(); }
  QAccessible::State state() const override {
    QAccessible::State s = inner_->state();
    if (pageText_) s.readOnly = true;
    // A control parked outside its window's client area is neither seen nor reached.
    if (widget_ && liesOutsideWindow(widget_)) {
      s.invisible = true;
      s.offscreen = true;
      s.focusable = false;
      s.focused = false;
    }
    return s;
  }
  QColor foregroundColor() const override { return inner_->foregroundColor(); }
  QColor backgroundColor() const override { return inner_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the text interface of a page is swapped; any other type comes from Qt's interface.
    if (type == QAccessible::TextInterface && pageText_) return static_cast<QAccessibleTextInterface*>(pageText_.get());
    return inner_->interface_cast(type);
  }
  void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }

 private:
  QPointer<QWidget> widget_;
  QAccessibleInterface* inner_;
  QAccessible::Id innerId_;
  std::unique_ptr<PageText> pageText_;
};

// True while Qt's own interface for a control is being made, so that the factory stands aside.
bool makingQtInterface = false;

}  // namespace

QAccessibleInterface* wrapIntrinsicControl(QWidget* widget) {
  // queryAccessibleInterface consults the installed factory again, and that factory calls this
  // function. The flag makes the nested call return null, so Qt makes its own interface instead of
  // recursing.
  if (!widget || makingQtInterface) return nullptr;
  makingQtInterface = true;
  QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(widget);
  makingQtInterface = false;
  // Null when Qt has no interface for the widget either.
  return inner ? new IntrinsicControlAccessible(widget, inner) : nullptr;
}

bool isWrappedIntrinsicControl(const QAccessibleInterface* interface) {
  return dynamic_cast<const IntrinsicControlAccessible*>(interface) != nullptr;
}

void announceRowAdded(QWidget* list, int row) {
  if (!list || !QAccessible::isActive()) return;
  // Describes a change of exactly one row, as first and last.
  QAccessibleTableModelChangeEvent change(list, QAccessibleTableModelChangeEvent::RowsInserted);
  change.setFirstRow(row);
  change.setLastRow(row);
  QAccessible::updateAccessibility(&change);
  // A reader hears of the row as a new child of the list: its first cell. The view lays its rows
  // out later, so the cell is asked for once the row is laid out.
  QTimer::singleShot(0, list, [view = QPointer<QWidget>(list), row] {
    if (!view) return;
    if (auto* tree = qobject_cast<QTreeView*>(view.data())) tree->doItemsLayout();
    QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(view.data());
    QAccessibleTableInterface* table = listInterface ? listInterface->tableInterface() : nullptr;
    // Skipped when the table has no such row by the time the timer fires.
    if (!table || row >= table->rowCount()) return;
    if (QAccessibleInterface* cell = table->cellAt(row, 0)) {
      QAccessibleEvent created(cell, QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&created);
    }
  });
}

QString withoutFrameMarkers(QString text) {
  // The text keeps its length: a text of 10 characters is still 10 long afterwards.
  for (QChar& c : text)
    if (c == QChar(kBeginningOfFrame) || c == QChar(kEndOfFrame)) c = u'\n';
  return text;
}

}  // namespace platform::accessibility
