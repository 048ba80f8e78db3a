// SPDX-License-Identifier: MIT
#include "BrowserPane.h"

#include "KeepsWheel.h"

#include "platform/FileSystem.h"
#include "platform/controls/HtmlPage.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>
#include <array>
#include <vector>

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

// The sizes a page can be zoomed to, in per cent of its own; one step per wheel notch or key.
constexpr std::array<int, 13> kZoomPercents = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
constexpr int kUnzoomed = 5;
static_assert(kZoomPercents[kUnzoomed] == 100);

// The font at `factor` times its size, in the unit it was given in (pixels or points).
QFont scaled(QFont font, double factor) {
  if (font.pixelSize() > 0) font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
  else if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

// Scales every size the page itself gives its text (a style sheet's "9pt" or "12px"); text
// without one follows the document's default font.
void scaleWrittenSizes(QTextDocument& document, double factor) {
  struct Change {
    int position, length;
    QTextCharFormat format;
  };
  std::vector<Change> changes;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      QTextCharFormat change;
      if (format.hasProperty(QTextFormat::FontPointSize))
        change.setFontPointSize(format.fontPointSize() * factor);
      else if (format.hasProperty(QTextFormat::FontPixelSize))
        change.setProperty(QTextFormat::FontPixelSize,
                           std::max(1, qRound(format.intProperty(QTextFormat::FontPixelSize) * factor)));
      else
        continue;
      changes.push_back({fragment.position(), fragment.length(), change});
    }
  QTextCursor cursor(&document);
  for (const Change& c : changes) {
    cursor.setPosition(c.position);
    cursor.setPosition(c.position + c.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(c.format);
  }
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

  void showPage(const QString& location, const QString& html) {
    const QUrl url = localFileUrl(location);
    location_ = url.isEmpty() ? location : url.toString();
    page_ = html;
    base_ = url;
    laidOut_ = false;
    layOutWhenInView();
  }

  void setLinkHandler(const QString& scheme, std::function<void(const QUrl&)> handler) {
    ownScheme_ = scheme;
    ownLinks_ = std::move(handler);
  }

  QString location() const { return location_; }
  QString page() const { return page_; }
  QString text() {
    layOut();
    return toPlainText();
  }

 protected:
  // Ctrl+plus and Ctrl+minus (with or without Shift, on the main keys or the keypad) zoom the
  // page as Ctrl+wheel does. The zoom scales the pane's font and every size the page sets for
  // its text, in whatever unit, and stays for the pages shown after.
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int key = event->key();
    if (mods == Qt::ControlModifier && (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
      zoomBy(1);
    } else if (mods == Qt::ControlModifier && (key == Qt::Key_Minus || key == Qt::Key_Underscore)) {
      zoomBy(-1);
    } else {
      KeepsWheel::keyPressEvent(event);
      return;
    }
    event->accept();
  }

  void wheelEvent(QWheelEvent* event) override {
    if (!(event->modifiers() & Qt::ControlModifier)) {
      KeepsWheel::wheelEvent(event);
      return;
    }
    // A notch is 120; finer wheels add up to whole steps.
    wheelRest_ += event->angleDelta().y();
    const int steps = wheelRest_ / 120;
    wheelRest_ -= steps * 120;
    zoomBy(steps);
    event->accept();
  }

  void changeEvent(QEvent* event) override {
    KeepsWheel::changeEvent(event);
    if (event->type() == QEvent::FontChange) relayOut();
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
    if (ownLinks_ && link.scheme() == ownScheme_) {
      ownLinks_(link);
      return;
    }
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
    const double factor = kZoomPercents[std::size_t(zoom_)] / 100.0;
    document()->setDefaultFont(scaled(font(), factor));
    setHtml(page_);
    if (factor != 1.0) scaleWrittenSizes(*document(), factor);
  }

  void zoomBy(int steps) {
    const int zoom = std::clamp(zoom_ + steps, 0, int(kZoomPercents.size()) - 1);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    relayOut();
  }

  // Lays the page out again at the present zoom, where it was scrolled to.
  void relayOut() {
    if (!laidOut_) return;  // laid out when it comes into view
    QScrollBar* bar = verticalScrollBar();
    const double scrolled = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0;
    laidOut_ = false;
    layOut();
    document()->documentLayout()->documentSize();  // lays the page out, for the scroll range
    bar->setValue(qRound(scrolled * bar->maximum()));
  }

  QUrl base_;
  int zoom_ = kUnzoomed;
  int wheelRest_ = 0;
  bool laidOut_ = true;
  QString location_ = kBlank;
  QString page_;
  QString ownScheme_;
  std::function<void(const QUrl&)> ownLinks_;
};

}  // namespace

BrowserPane::BrowserPane(QWidget* parent) : Control(new Browser(parent)) {}

void BrowserPane::Navigate(const QString& target) {
  if (auto* browser = static_cast<Browser*>(widget())) browser->show(target);
}

void BrowserPane::ShowPage(const QString& location, const QString& html) {
  if (auto* browser = static_cast<Browser*>(widget())) browser->showPage(location, html);
}

void BrowserPane::setLinkHandler(const QString& scheme, std::function<void(const QUrl&)> handler) {
  if (auto* browser = static_cast<Browser*>(widget())) browser->setLinkHandler(scheme, std::move(handler));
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
