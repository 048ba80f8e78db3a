#include "BrowserPane.h"

#include "KeepsWheel.h"

#include "platform/FileSystem.h"
#include "platform/controls/HtmlPage.h"

#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

namespace platform {
namespace {

const QString kBlank = QStringLiteral("about:blank");

// The page shown for an address that cannot be shown.
QString unavailablePage(const QString& target) {
  return QStringLiteral("<html><body><p>无法显示该网页：</p><p>%1</p></body></html>")
      .arg(target.toHtmlEscaped());
}

// A local path or file: URL as a URL; an empty URL for any other address. "C:\x" or "\x" are
// paths; a scheme is at least two letters.
QUrl localFileUrl(const QString& target) {
  const QUrl url(target);
  if (url.scheme().size() >= 2) return url.isLocalFile() ? url : QUrl();
  return QUrl::fromLocalFile(nativePath(target));
}

class Browser : public KeepsWheel<QTextBrowser> {
 public:
  explicit Browser(QWidget* parent) : KeepsWheel(parent) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
  }

  void show(const QString& target) {
    if (target.compare(kBlank, Qt::CaseInsensitive) == 0) {
      location_ = kBlank;
      page_.clear();
      laidOut_ = true;
      clear();
      return;
    }
    const QUrl url = localFileUrl(target);
    QFile file(url.toLocalFile());
    if (url.isEmpty() || !file.open(QIODevice::ReadOnly)) {
      location_ = url.isEmpty() ? target : url.toString();
      page_ = unavailablePage(target);
    } else {
      location_ = url.toString();
      page_ = decodeHtmlPage(file.readAll());
    }
    base_ = url;
    laidOut_ = false;
    layOutWhenInView();
  }

  QString location() const { return location_; }
  QString page() const { return page_; }
  QString text() {
    layOut();
    return toPlainText();
  }

 protected:
  // Ctrl+plus and Ctrl+minus (with or without Shift, on the main keys or the keypad) zoom the
  // page as Ctrl+wheel does; the zoom is the pane's font and stays for the pages shown after.
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int key = event->key();
    if (mods == Qt::ControlModifier && (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
      zoomIn(1);
    } else if (mods == Qt::ControlModifier && (key == Qt::Key_Minus || key == Qt::Key_Underscore)) {
      zoomOut(1);
    } else {
      KeepsWheel::keyPressEvent(event);
      return;
    }
    event->accept();
  }

  // A pane placed outside its window (the pages behind the tab strip) lays its page out only
  // when it is moved into view or its text is asked for: most panes are never looked at.
  void moveEvent(QMoveEvent* event) override {
    layOutWhenInView();
    KeepsWheel::moveEvent(event);
  }
  void showEvent(QShowEvent* event) override {
    layOutWhenInView();
    KeepsWheel::showEvent(event);
  }

  // Images and style sheets of the page, relative to the page's own file.
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? base_.resolved(name) : name;
    if (!url.isLocalFile()) return {};
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
      return decodeHtmlPage(bytes);
    return bytes;
  }

 private:
  void follow(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
      scrollToAnchor(link.fragment());
      return;
    }
    const QUrl url = link.isRelative() ? base_.resolved(link) : link;
    if (url.isLocalFile()) {
      show(url.toString());
      if (url.hasFragment()) scrollToAnchor(url.fragment());
    } else if (url.scheme() == u"http" || url.scheme() == u"https" || url.scheme() == u"mailto") {
      // Outside pages go to the user's own browser.
      QDesktopServices::openUrl(url);
    }
  }

  void layOutWhenInView() {
    if (!laidOut_ && (!parentWidget() || parentWidget()->rect().intersects(geometry()))) layOut();
  }
  void layOut() {
    if (laidOut_) return;
    laidOut_ = true;
    // The document caches images and style sheets by name; a new page reads them anew.
    document()->clear();
    document()->setBaseUrl(base_);
    setHtml(page_);
  }

  QUrl base_;
  bool laidOut_ = true;
  QString location_ = kBlank;
  QString page_;
};

}  // namespace

BrowserPane::BrowserPane(QWidget* parent) : Control(new Browser(parent)) {}

void BrowserPane::Navigate(const QString& target) {
  if (auto* browser = static_cast<Browser*>(widget())) browser->show(target);
}

QString BrowserPane::LocationURL() const {
  auto* browser = static_cast<Browser*>(widget());
  return browser ? browser->location() : QString();
}

QString BrowserPane::PageText() const {
  auto* browser = static_cast<Browser*>(widget());
  return browser ? browser->text() : QString();
}

QString BrowserPane::PageSource() const {
  auto* browser = static_cast<Browser*>(widget());
  return browser ? browser->page() : QString();
}

}  // namespace platform
