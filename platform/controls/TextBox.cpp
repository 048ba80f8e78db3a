#include "TextBox.h"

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
