// SPDX-License-Identifier: MIT
#include "TextBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace platform {
namespace {

// Qt's own limit for a box without one.
constexpr int kQtMaxLength = 32767;

bool endsLine(QChar c) {
  return c == u'\r' || c == u'\n' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

QString TextBox::oneLine(const QString& text) {
  QString line = text;
  line.removeIf(endsLine);
  return line;
}

namespace {

bool isPairEnd(const QString& text, qsizetype i) {
  return i > 0 && i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
}

// What a user's edit changed: `now` is `before` with [start, start + length) of `now` put in
// place of what lay there; pairs stay whole on both sides.
struct Edit {
  qsizetype start = 0, length = 0;
};
Edit editBetween(const QString& before, const QString& now) {
  qsizetype prefix = 0;
  while (prefix < before.size() && prefix < now.size() && before[prefix] == now[prefix]) ++prefix;
  qsizetype suffix = 0;
  const qsizetype most = std::min(before.size(), now.size()) - prefix;
  while (suffix < most && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix]) ++suffix;
  if (isPairEnd(now, prefix)) --prefix;
  if (suffix > 0 && isPairEnd(now, now.size() - suffix)) --suffix;
  return {prefix, now.size() - prefix - suffix};
}

// Hands Enter pressed in a box to the box's handler before the box sees it. It lives with the
// box's window, so that the handler goes with it.
class EnterFilter : public QObject {
 public:
  static constexpr const char* kName = "enterFilter";

  explicit EnterFilter(QWidget* box) : QObject(box) {
    setObjectName(QString::fromLatin1(kName));
    box->installEventFilter(this);
  }
  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !handler_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const std::function<void()> handler = handler_;  // the handler may replace itself
    handler();
    return true;
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

QString cutToLength(const QString& text, int limit) {
  if (limit <= 0 || text.size() <= limit) return text;
  qsizetype end = 0;
  for (int characters = 0; end < text.size(); ++end) {
    if (isPairEnd(text, end)) continue;
    if (characters++ == limit) break;
  }
  return text.left(end);
}

int TextBox::characterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!isPairEnd(text, i)) ++count;
  return count;
}

TextBox::TextBox(QWidget* parent) : Control(new QLineEdit(parent)) {
  auto* edit = static_cast<QLineEdit*>(widget());
  // Qt's own limit counts units and would cut a pasted line before its line break is gone, or
  // split a pair; the box keeps no limit of Qt's and fits each user edit itself.
  edit->setMaxLength(kQtMaxLength);
  // The text as the box holds it (a change told late may carry a text already refitted).
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this, edit] {
    previous_ = current_;
    current_ = edit->text();
  });
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { fitUserEdit(); });
}

void TextBox::setEnterHandler(std::function<void()> handler) {
  auto* edit = static_cast<QLineEdit*>(widget());
  if (!edit) return;
  auto* filter = static_cast<EnterFilter*>(
      edit->findChild<QObject*>(QString::fromLatin1(EnterFilter::kName), Qt::FindDirectChildrenOnly));
  if (!filter) filter = new EnterFilter(edit);
  filter->setHandler(std::move(handler));
}

QString TextBox::Text() const {
  auto* edit = static_cast<QLineEdit*>(widget());
  return edit ? edit->text() : QString();
}

void TextBox::setText(const QString& text) {
  if (auto* edit = static_cast<QLineEdit*>(widget())) edit->setText(cutToLength(text, maxLength_));
}

void TextBox::setMaxLength(int characters) {
  maxLength_ = characters > 0 ? characters : 0;
  auto* edit = static_cast<QLineEdit*>(widget());
  if (!edit) return;
  const QString kept = cutToLength(edit->text(), maxLength_);
  if (kept.size() != edit->text().size()) edit->setText(kept);
}

void TextBox::fitUserEdit() {
  auto* edit = static_cast<QLineEdit*>(widget());
  if (!edit) return;
  const QString now = edit->text();
  // Whether Qt told of the change before or after the edit, the text before it is at hand.
  const QString before = current_ == now ? previous_ : current_;
  const Edit e = editBetween(before, now);
  QString brought = oneLine(now.mid(e.start, e.length));
  const QString around = now.left(e.start) + now.mid(e.start + e.length);
  if (maxLength_ > 0) {
    const int room = maxLength_ - characterCount(around);
    brought = room > 0 ? cutToLength(brought, room) : QString();
  }
  if (brought.size() == e.length) return;
  edit->setText(now.left(e.start) + brought + now.mid(e.start + e.length));
  edit->setCursorPosition(int(e.start + brought.size()));
}

}  // namespace platform
