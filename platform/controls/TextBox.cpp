#include "TextBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform {
namespace {

// Qt's own limit for a box without one.
constexpr int kQtDefaultMaxLength = 32767;

// The text without high surrogates that lost their low half.
QString withoutSplitPairs(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool split = text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate());
    if (!split) result += text[i];
  }
  return result;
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
  qsizetype cut = limit;
  if (text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate()) --cut;
  return text.left(cut);
}

TextBox::TextBox(QWidget* parent) : Control(new QLineEdit(parent)) {
  auto* edit = static_cast<QLineEdit*>(widget());
  // Qt cuts typed or pasted text to the limit by units, which can split a surrogate pair at
  // the insertion point; the orphaned half is dropped right after the edit.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { dropSplitPairs(); });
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
  edit->setMaxLength(maxLength_ > 0 ? maxLength_ : kQtDefaultMaxLength);
}

void TextBox::dropSplitPairs() {
  auto* edit = static_cast<QLineEdit*>(widget());
  if (!edit) return;
  const QString kept = withoutSplitPairs(edit->text());
  if (kept.size() == edit->text().size()) return;
  const int cursor = edit->cursorPosition();
  edit->setText(kept);
  edit->setCursorPosition(qMin<int>(cursor, kept.size()));
}

}  // namespace platform
