// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "App.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// The labels the platform shows on a Simplified Chinese system.
QString labelOf(MsgBoxResult button) {
  switch (button) {
    case vbOK: return QStringLiteral("确定");
    case vbCancel: return QStringLiteral("取消");
    case vbAbort: return QStringLiteral("中止(&A)");
    case vbRetry: return QStringLiteral("重试(&R)");
    case vbIgnore: return QStringLiteral("忽略(&I)");
    case vbYes: return QStringLiteral("是(&Y)");
    case vbNo: return QStringLiteral("否(&N)");
  }
  // Reached only for a value outside the seven results, which gets an empty label.
  return {};
}

// Takes the masked icon bits, not the whole style: for 292 (vbYesNo + vbQuestion +
// vbDefaultButton2), icon() gives 292 & 0xF0 = 32, so Question; a sum such as 80 matches no case
// and shows no icon.
QMessageBox::Icon iconOf(int icon) {
  switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

class QtMessageBoxes : public MessageBoxService {
 public:
  int show(const MessageBoxRequest& request) override {
    QMessageBox box(iconOf(request.icon()), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<MsgBoxResult> buttons = buttonsOf(request.style);
    QList<QPushButton*> pushButtons;
    for (MsgBoxResult b : buttons) {
      // Every button gets the same role, so the answer is found by the button's place in the list,
      // not by its role.
      pushButtons.append(box.addButton(labelOf(b), QMessageBox::AcceptRole));
    }
    // The default is clamped to the buttons shown: vbYesNo with vbDefaultButton3 asks for index 2
    // of two buttons, so No (index 1) becomes the default.
    const int defaultIndex = qBound(0, request.defaultButton(), int(buttons.size()) - 1);
    box.setDefaultButton(pushButtons[defaultIndex]);
    // Escape answers like the Cancel button, or OK where OK stands alone; otherwise it does nothing.
    if (qsizetype cancel = buttons.indexOf(vbCancel); cancel >= 0)
      box.setEscapeButton(pushButtons[cancel]);
    else if (buttons == QList<MsgBoxResult>{vbOK})
      box.setEscapeButton(pushButtons[0]);
    box.exec();
    const qsizetype pressed = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // When no listed button closed the box, the answer is Cancel if the set has it, else the first
    // button.
    return pressed >= 0 ? buttons[pressed] : buttons.contains(vbCancel) ? vbCancel : buttons[0];
  }
};

MessageBoxService*& currentService() {
  // Null means no replacement, so MsgBox shows real boxes.
  static MessageBoxService* service = nullptr;
  return service;
}

}  // namespace

QList<MsgBoxResult> buttonsOf(int style) {
  // Only the low four bits choose the set; values 6 to 15 show OK alone.
  switch (style & 0x0F) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int MsgBox(const QString& text, int style, const QString& title) {
  const MessageBoxRequest request{text, title.isEmpty() ? app::title() : title, style};
  if (MessageBoxService* service = currentService()) return service->show(request);
  QtMessageBoxes real;
  return real.show(request);
}

// Only the pointer is stored, so the service must outlive every MsgBox call made while it is set.
void setMessageBoxService(MessageBoxService* service) { currentService() = service; }

}  // namespace platform
