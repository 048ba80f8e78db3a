// SPDX-License-Identifier: MIT
// Renders every button style in every look (up, hover, down, disabled, focused) for the
// dictionary's and the launcher's settings and two other schemes into one PNG file.
//   button_gallery <output.png>
#include "controls/button/ctlAButton.h"

#include "imaging/cls32bppDIB.h"
#include "platform/drawing/Blit.h"
#include "platform/drawing/Shapes.h"
#include "platform/drawing/Text.h"
#include "tools/support/ToolSupport.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace platform;

namespace {

struct Config {
  const char* label;
  int scheme;
  OLE_COLOR back;
  int width;
  int height;
  FontSpec font;
  int effect;
};

// Builds the FontSpec for every font the gallery uses, the heading labels' font included, with the
// charset always set to 134.
FontSpec font(const char* name, double size, bool bold) {
  FontSpec f;
  f.name = QString::fromUtf8(name);
  f.size = size;
  f.bold = bold;
  f.charset = 134;
  return f;
}

// Column headings. Their order matches the look numbers 0 to 4 that renderLook switches on.
const char* const kLooks[] = {"up", "hover", "down", "disabled", "focused"};
// Every config's button, at most 129 by 49, fits inside one 140 by 58 cell.
constexpr int kCellWidth = 140;
constexpr int kCellHeight = 58;
// The row labels take the left column and the look headings take the top strip. The sheet is
// therefore 150 + 5 * 140 = 850 pixels wide.
constexpr int kLabelWidth = 150;
constexpr int kHeadHeight = 24;

// Moves the real cursor and sends a mouse-move, either to the button's centre or to (-50, -50)
// outside it. Leaving also sends FocusOut, so a call with false clears both the hover look and the
// focus look.
void hover(ctlAButton& button, bool over) {
  QWidget* w = button.widget();
  const QPoint local = over ? QPoint(w->width() / 2, w->height() / 2) : QPoint(-50, -50);
  QCursor::setPos(w->mapToGlobal(local));
  QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  if (!over) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
  }
}

// Shows the look and copies the button's surface into the cell.
void renderLook(ctlAButton& button, int look, HDC sheet, int x, int y) {
  // Every look starts from the same base: enabled, not hovered, not focused and painted up. This
  // keeps one cell's look from carrying into the next.
  button.setEnabled(true);
  hover(button, false);
  button.PaintButton(ctlAButton::StateUp, true);
  // Look 0 (up) keeps the base. Look 1 hovers, 2 repaints pressed, 3 disables and 4 sends FocusIn.
  switch (look) {
    case 1: hover(button, true); break;
    case 2: button.PaintButton(ctlAButton::StateDown, true); break;
    case 3: button.setEnabled(false); break;
    case 4: {
      QFocusEvent in(QEvent::FocusIn);
      QApplication::sendEvent(button.widget(), &in);
      break;
    }
    default: break;
  }
  // Copies the button's device context, at its scaled size, to (x, y) on the sheet. The cell shows
  // whatever that surface holds at this point.
  BitBlt(sheet, x, y, button.ScaleWidth(), button.ScaleHeight(), button.hDC(), 0, 0, SRCCOPY);
  // Resets hover and focus so the next look or button starts clear.
  hover(button, false);
}

// Draws one line of text, left-aligned and vertically centred in the box, using the font and
// transparent mode already selected into dc.
void label(HDC dc, int x, int y, int w, int h, const QString& text) {
  RECT rc{x, y, x + w, y + h};
  DrawText(dc, text, rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the tool runs without a display. A platform the caller
  // set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A wrong argument count exits with 2. Failures to build or save the sheet exit with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
    return 2;
  }
  const std::vector<Config> configs = {
      {"dictionary", 2, 16777215, 105, 25, font("黑体", 9, false), 0},
      {"launcher", 2, 16053492, 129, 49, font("Fixedsys", 12, true), 0},
      {"system", 1, 0x8000000F, 105, 25, font("Arial", 9, false), 0},
      {"grey, raised", 3, 0, 112, 31, font("Arial", 9, false), 1},
  };
  // There are 14 styles per config, so four configs give 56 rows and a sheet 24 + 56 * 58 = 3272
  // pixels tall.
  const int rows = int(configs.size()) * 14;
  cls32bppDIB sheet;
  if (!sheet.InitializeDIB(kLabelWidth + 5 * kCellWidth, kHeadHeight + rows * kCellHeight)) return 1;
  HDC dc = sheet.LoadDIBinDC(true);
  FillRect(dc, {0, 0, sheet.Width(), sheet.Height()}, CreateSolidBrush(RGB(236, 233, 216)));
  SelectObject(dc, CreateFont(font("Arial", 9, false)));
  SetBkMode(dc, TRANSPARENT);
  for (int look = 0; look < 5; ++look)
    label(dc, kLabelWidth + look * kCellWidth, 0, kCellWidth, kHeadHeight, QString::fromLatin1(kLooks[look]));

  QWidget window;
  window.resize(200, 80);
  window.show();
  int row = 0;
  for (const Config& config : configs) {
    for (int style = 1; style <= 14; ++style, ++row) {
      // A fresh button is made for each style and destroyed at the end of the iteration, so
      // settings never carry over between styles.
      ctlAButton button(&window);
      PropertyBag bag;
      bag.set(QStringLiteral("BTYPE"), style);
      bag.set(QStringLiteral("COLTYPE"), config.scheme);
      bag.set(QStringLiteral("BCOL"), std::int32_t(config.back));
      bag.set(QStringLiteral("FONT"), config.font);
      bag.set(QStringLiteral("FX"), config.effect);
      // Only scheme 2 alternates captions: odd styles get the Chinese caption and even ones get
      // "&Install". Every other scheme always uses "&Install".
      bag.set(QStringLiteral("TX"), config.scheme == 2 && style % 2 ? QStringLiteral("开始搜索(&S)")
                                                                    : QStringLiteral("&Install"));
      // Only style 9 receives the GRADDIR and GCOLOR settings.
      if (style == 9) {
        bag.set(QStringLiteral("GRADDIR"), 5);
        bag.set(QStringLiteral("GCOLOR1"), std::int32_t(RGB(120, 160, 230)));
        bag.set(QStringLiteral("GCOLOR2"), std::int32_t(RGB(250, 250, 255)));
      }
      button.loadSettings(bag);
      button.widget()->setGeometry(10, 10, config.width, config.height);
      button.widget()->show();
      // Lets the show and the geometry change take effect before any look is painted and copied.
      QApplication::processEvents();
      const int y = kHeadHeight + row * kCellHeight;
      label(dc, 4, y, kLabelWidth - 8, config.height, QStringLiteral("%1, style %2").arg(QLatin1String(config.label)).arg(style));
      for (int look = 0; look < 5; ++look) renderLook(button, look, dc, kLabelWidth + look * kCellWidth, y);
    }
  }
  return suite::tools::saveSheet(sheet, argv[1]) ? 0 : 1;
}
