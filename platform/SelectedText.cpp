// SPDX-License-Identifier: MIT
#include "SelectedText.h"

#include "Form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace platform {
namespace {

// Whether the window system hands the selections only to the program with the keyboard focus.
bool selectionsFollowFocus() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void readNow(const SelectionsRead& read) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString primary = clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
  read(primary, clipboard->text(QClipboard::Clipboard));
}

}  // namespace

void readSelections(Form& form, SelectionsRead read, int patienceMs) {
  QWidget* window = form.widget();
  if (!selectionsFollowFocus() || window->isActiveWindow()) {
    QTimer::singleShot(0, window, [read = std::move(read)] { readNow(read); });
    return;
  }
  // One read, whichever comes first: the focus or the end of patience. The helper object goes
  // with the window, so a read never outlives it.
  auto* waiting = new QObject(window);
  auto done = std::make_shared<SelectionsRead>(std::move(read));
  const auto finish = [waiting, done] {
    if (!*done) return;
    const SelectionsRead reader = std::exchange(*done, nullptr);
    waiting->deleteLater();
    readNow(reader);
  };
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, waiting, [window, finish](QWindow* focused) {
    if (focused && focused == window->windowHandle()) finish();
  });
  QTimer::singleShot(patienceMs, waiting, finish);
}

}  // namespace platform
