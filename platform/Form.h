// SPDX-License-Identifier: MIT
#pragma once
// A program's top-level window: caption, a fixed size in twips, a minimise box only, centred on
// the screen when first shown, and a question before it closes.
#include "platform/drawing/GdiTypes.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

class Form {
 public:
  Form();
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  QString caption() const;
  void setCaption(const QString& caption);

  // The window's area in twips. On this platform the window manager draws the frame outside it.
  void setFixedSizeTwips(int width, int height);

  // The window font, by face name and size in points.
  void setFont(const QString& faceName, double points);

  // The window's icon, from a 32-bit bitmap with premultiplied alpha; an empty handle leaves none.
  void setIcon(const HBITMAP& picture);

  // Shows the window, centred on the screen the first time.
  void show();
  void hide();
  bool isVisible() const;

  // Shows the window and brings it to the front with the keyboard focus.
  void activate();

  // Lets Escape close the window, as a tool window beside the main one does.
  void setClosesOnEscape();

  // Asks the window to close, as its close box does: the QueryUnload handler decides.
  void close();

  // Called when the user asks to close the window; returning false keeps it open.
  void setQueryUnload(std::function<bool()> handler);

  // The Qt widget underneath, for the controls placed on the window.
  QWidget* widget() const;

 private:
  class Window;
  std::unique_ptr<Window> window_;
  bool shownOnce_ = false;
};

}  // namespace platform
