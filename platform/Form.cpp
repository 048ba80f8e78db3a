// SPDX-License-Identifier: MIT
#include "Form.h"

#include "Units.h"
#include "drawing/Bitmap.h"
#include "drawing/FontResolver.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace platform {

// The top-level widget behind Form; its flags give a title bar, system menu, minimise and close
// buttons but no maximise button, and the fixed-size hint keeps the frame from offering a resize.
class Form::Window : public QWidget {
 public:
  Window() : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint) {}

  // When empty, every close is accepted.
  std::function<bool()> queryUnload;

 protected:
  // Runs for the close box and for every call to close(), so one handler decides both; ignoring
  // the event keeps the window open.
  void closeEvent(QCloseEvent* event) override {
    if (queryUnload && !queryUnload())
      event->ignore();
    else
      event->accept();
  }
};

Form::Form() : window_(std::make_unique<Window>()) {}
Form::~Form() = default;

QString Form::caption() const { return window_->windowTitle(); }
void Form::setCaption(const QString& caption) { window_->setWindowTitle(caption); }

void Form::setFixedSizeTwips(int width, int height) {
  window_->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void Form::setFont(const QString& faceName, double points) {
  window_->setFont(toQFont({.name = faceName, .size = points}));
}

void Form::show() {
  // Centring happens only on the first show, so a window the user moved stays where it was when
  // shown again. Example: a 400×300 window on an available area of 1920×1040 at the origin gets
  // its top-left at (760, 370).
  if (!shownOnce_) {
    // Without a primary screen the system places the window, and it still counts as shown.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect area = QRect(QPoint(), window_->size());
      area.moveCenter(screen->availableGeometry().center());
      window_->move(area.topLeft());
    }
    shownOnce_ = true;
  }
  window_->show();
}

void Form::hide() { window_->hide(); }

// Goes through show() so a window never shown before is centred too.
void Form::activate() {
  show();
  window_->raise();
  window_->activateWindow();
}

void Form::setClosesOnEscape() {
  // The shortcut is a child of the window and is deleted with it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
  // Calls close() rather than hiding, so the QueryUnload handler still decides.
  QObject::connect(escape, &QShortcut::activated, window_.get(), [this] { window_->close(); });
}

void Form::close() { window_->close(); }

void Form::setIcon(const HBITMAP& picture) {
  // An empty handle returns here and leaves whatever icon was set before.
  if (!picture) return;
  // The bitmap's rows run bottom to top.
  const QImage image(picture->bits(), picture->width(), picture->height(), picture->stride(),
                     QImage::Format_ARGB32_Premultiplied);
  // mirrored() flips the rows top to bottom and returns its own copy, so the icon does not keep
  // using the bitmap's bits.
  window_->setWindowIcon(QIcon(QPixmap::fromImage(image.mirrored())));
}

bool Form::isVisible() const { return window_->isVisible(); }

// Replaces any handler set before.
void Form::setQueryUnload(std::function<bool()> handler) { window_->queryUnload = std::move(handler); }

QWidget* Form::widget() const { return window_.get(); }

}  // namespace platform
