// SPDX-License-Identifier: MIT
#include "AccessKeyRouter.h"

#include "HostWidget.h"
#include "KeyCodes.h"

#include "platform/controls/OutOfView.h"

#include <QApplication>
#include <QKeyEvent>

namespace platform {
namespace {

// The character a key stands for, in lower case; null when it stands for none.
QChar keyCharacter(const QKeyEvent& event) {
  const int key = event.key();
  // Letters and digits come from the key code, not the text, because Alt can change the text a key
  // produces. Example: Qt::Key_A (0x41) becomes 'a'.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return QChar(key).toLower();
  const QString text = event.text();
  // Other keys count only when they produce exactly one printable character.
  return text.size() == 1 && text[0].isPrint() ? text[0].toLower() : QChar();
}

using Host = UserControl::Host;

// The first enabled, visible control of the window that lies in view and answers `accepts`.
template <typename Accepts>
Host* findControl(QWidget* window, Accepts accepts) {
  // The first match in findChildren order wins, so two controls with the same access key resolve
  // to the earlier one.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    auto* host = dynamic_cast<Host*>(child);
    if (host && host->control() && host->isEnabled() && host->isVisible() && !liesOutsideWindow(host) &&
        accepts(*host->control()))
      return host;
  }
  return nullptr;
}

}  // namespace

void AccessKeyRouter::install() {
  static AccessKeyRouter* router = nullptr;
  // The static pointer makes later calls do nothing. Without an application object nothing is
  // installed, and a later call can try again.
  if (router || !qApp) return;
  router = new AccessKeyRouter;
  // Parenting to the application deletes the router along with it.
  router->setParent(qApp);
  qApp->installEventFilter(router);
}

bool AccessKeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  QWidget* focus = QApplication::focusWidget();
  // An application filter sees a key at every object it propagates through; acting only at the
  // focus widget handles each key press once.
  if (!focus || watched != focus) return false;  // once per key, at the focused window
  auto& key = static_cast<QKeyEvent&>(*event);
  // The keypad modifier is ignored, so keypad Enter counts like Return.
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  QWidget* window = focus->window();

  Host* target = nullptr;
  int keyAscii = 0;
  if (mods == Qt::NoModifier && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
    target = findControl(window, [](const UserControl& c) { return c.isDefaultButton(); });
    keyAscii = kKeyReturn;
  } else if (mods == Qt::NoModifier && key.key() == Qt::Key_Escape) {
    target = findControl(window, [](const UserControl& c) { return c.isCancelButton(); });
    keyAscii = kKeyEscape;
  } else {
    const QChar ch = keyCharacter(key);
    // Alt, or Alt with Shift, picks a control by access key.
    const bool alt = mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier);
    auto* focusHost = dynamic_cast<Host*>(focus);
    // Without Alt, characters route only when the focused control asks for bare access keys.
    const bool bare = (mods == Qt::NoModifier || mods == Qt::ShiftModifier) && focusHost &&
                      focusHost->takesBareAccessKeys();
    if (!ch.isNull() && (alt || bare)) {
      target = findControl(window, [ch](const UserControl& c) { return c.AccessKeys().contains(ch); });
      keyAscii = ch.unicode();
    }
  }
  // An unrouted key passes on normally; a routed key is consumed.
  if (!target) return false;
  target->deliverAccessKey(keyAscii);
  return true;
}

}  // namespace platform
