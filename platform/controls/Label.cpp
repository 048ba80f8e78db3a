// SPDX-License-Identifier: MIT
#include "Label.h"

#include "platform/Units.h"

#include <QLabel>

namespace platform {

// Control owns the QLabel when `parent` is null; otherwise the parent does.
Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
  // No background of its own: the page behind shows through.
  widget()->setAutoFillBackground(false);
  widget()->setAttribute(Qt::WA_TranslucentBackground);
}

// Empty once the widget is gone; each method here does nothing without a widget.
QString Label::Caption() const {
  auto* label = static_cast<QLabel*>(widget());
  return label ? label->text() : QString();
}

void Label::setCaption(const QString& caption) {
  // Plain text: a caption is never read as markup.
  if (auto* label = static_cast<QLabel*>(widget())) {
    // The format is set on each call because setRichCaption switches the label to rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
  }
}

void Label::setAlignment(int alignment) {
  auto* label = static_cast<QLabel*>(widget());
  if (!label) return;
  // Example: 1 gives AlignRight, 2 AlignHCenter, and 0 or any other value AlignLeft; the vertical
  // bits are kept so a setTopAligned choice survives.
  const Qt::Alignment horizontal = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  label->setAlignment(horizontal | (label->alignment() & Qt::AlignVertical_Mask));
}

void Label::setTopAligned(bool top) {
  auto* label = static_cast<QLabel*>(widget());
  if (!label) return;
  // Keeps the horizontal bits set by setAlignment; false returns the text to the vertical middle.
  label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | (top ? Qt::AlignTop : Qt::AlignVCenter));
}

void Label::setWordWrap(bool wrap) {
  if (auto* label = static_cast<QLabel*>(widget())) label->setWordWrap(wrap);
}

void Label::setLabelFor(Control& control) {
  // A control whose widget is gone passes null, which leaves the label naming no control.
  if (auto* label = static_cast<QLabel*>(widget())) label->setBuddy(control.widget());
}

}  // namespace platform

namespace platform {

void Label::setRichCaption(const QString& html, const QString& plain) {
  if (auto* label = static_cast<QLabel*>(widget())) {
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setAccessibleName(plain);
  }
}

void Label::setSelectable(bool selectable) {
  auto* label = static_cast<QLabel*>(widget());
  if (!label) return;
  label->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                            : Qt::NoTextInteraction);
  // StrongFocus lets both Tab and a click give the label the focus; NoFocus takes it out of the
  // Tab order again.
  label->setFocusPolicy(selectable ? Qt::StrongFocus : Qt::NoFocus);
}

int Label::wrappedHeightTwips(int widthTwips) const {
  auto* label = static_cast<QLabel*>(widget());
  if (!label) return 0;
  // Converts the width to pixels, asks the label for its height at that width, and converts the
  // answer back to twips; 0 when the widget is gone.
  return pixelsToTwips(label->heightForWidth(twipsToPixels(widthTwips)));
}

}  // namespace platform
