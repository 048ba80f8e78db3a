// SPDX-License-Identifier: MIT
#pragma once
// A pane that shows one HTML page at a time: "about:blank", a local file (by path or file: URL)
// or, for any other address, a short note that it cannot be shown here. A file is always read
// as HTML, whatever its name, and read anew at every navigation, so navigating again to a file
// that has changed shows its new content.
#include "platform/controls/Control.h"

#include <QUrl>

#include <functional>

namespace platform {

class BrowserPane : public Control {
 public:
  explicit BrowserPane(QWidget* parent = nullptr);

  // Loads and shows the page; returns when it is shown.
  void Navigate(const QString& target);
  // Shows `html`, made by the program, as the page at `location` (a file's URL or path, against
  // which its links resolve) without reading the file.
  void ShowPage(const QString& location, const QString& html);

  // Called with a link the user follows whose scheme is `scheme` ("tavrel"): the program's own
  // links, which the pane does not follow itself.
  void setLinkHandler(const QString& scheme, std::function<void(const QUrl&)> handler);

  // The address shown: "about:blank" or the file's URL.
  QString LocationURL() const;
  // The page as plain text, for a look at what is shown.
  QString PageText() const;
  // The HTML source of the page shown, as decoded.
  QString PageSource() const;
};

}  // namespace platform
