// SPDX-License-Identifier: MIT
// Renders the tab strip into one PNG: the dictionary's strip, both styles with six tabs (one
// disabled), pictures in every alignment, control boxes, a focused strip and a disabled one.
//   tab_gallery <output.png>
#include "controls/tabstrip/ctlAeroTab.h"

#include "imaging/cls32bppDIB.h"
#include "platform/drawing/Blit.h"
#include "platform/drawing/Shapes.h"
#include "platform/drawing/Text.h"
#include "tools/support/ToolSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <vector>

using namespace platform;

namespace {

// Each row of the sheet is a label band, a strip and a margin: 18 + 90 + 8 = 116 pixels.
constexpr int kStripWidth = 585;
constexpr int kStripHeight = 90;
constexpr int kLabelHeight = 18;
constexpr int kMargin = 8;

FontSpec dictionaryFont(bool bold) {
  FontSpec f;
  f.name = QStringLiteral("黑体");
  f.size = 9;
  f.bold = bold;
  f.charset = 134;
  return f;
}

// A small picture: a blue square with a white centre on the mask colour (light grey).
HPICTURE samplePicture() {
  // Grey fills the whole 16×16. Blue covers 2..14, leaving a 2-pixel grey border, and white covers
  // 6..10, a 4×4 centre.
  HBITMAP bitmap = Bitmap::create(16, 16);
  MemoryDC dc;
  SelectObject(dc, bitmap);
  FillRect(dc, {0, 0, 16, 16}, CreateSolidBrush(RGB(192, 192, 192)));
  FillRect(dc, {2, 2, 14, 14}, CreateSolidBrush(RGB(40, 90, 200)));
  FillRect(dc, {6, 6, 10, 10}, CreateSolidBrush(RGB(255, 255, 255)));
  return Picture::fromBitmap(bitmap);
}

// The label is drawn above the row. setUp runs after the strip has its settings and captions, so
// it only has to state the row's differences.
struct Sample {
  const char* label;
  std::function<void(ctlAeroTab&)> setUp;
};

// There are six captions, matching the TabCount of six in dictionarySettings. They are set after
// loadSettings, when those tabs exist.
void dictionaryCaptions(ctlAeroTab& tab) {
  const char* captions[] = {"首页", "汉语字典", "汉语词典", "英汉字典", "汉英字典", "关于软件"};
  for (int i = 0; i < 6; ++i) tab.setTabCaption(i, QString::fromUtf8(captions[i]));
}

// Every row starts from this bag. The first sample's setUp does nothing, so row 0 shows exactly
// these settings.
PropertyBag dictionarySettings() {
  PropertyBag bag;
  bag.set(QStringLiteral("TabCount"), 6);
  bag.set(QStringLiteral("BackColor"), std::int32_t(RGB(255, 255, 255)));
  bag.set(QStringLiteral("ActiveTabFont"), dictionaryFont(true));
  bag.set(QStringLiteral("InActiveTabFont"), dictionaryFont(false));
  return bag;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform must be chosen before QApplication is constructed. With offscreen, the gallery
  // runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tab_gallery <output.png>\n");
    return 2;
  }
  // A single picture is captured by reference in several lambdas. It lives to the end of main,
  // past every setUp call.
  const HPICTURE picture = samplePicture();
  const std::vector<Sample> samples = {
      {"dictionary: TabbedDialog, tab 0 active", [](ctlAeroTab&) {}},
      {"TabbedDialog, tab 2 active, tab 4 disabled, focused",
       [](ctlAeroTab& t) {
         // The focus event is sent directly to the strip's widget, so it draws its focused look
         // without taking real keyboard focus.
         t.setTabEnabled(4, false);
         t.setActiveTab(2);
         QFocusEvent in(QEvent::FocusIn);
         QApplication::sendEvent(t.widget(), &in);
       }},
      {"TabbedDialog, pictures at the left edge, control boxes",
       [&](ctlAeroTab& t) {
         for (int i = 0; i < 6; ++i) t.setTabPicture(i, picture);
         t.setUseControlBox(true);
         t.setActiveTab(1);
       }},
      {"TabbedDialog, pictures before the caption, disabled active tab",
       [&](ctlAeroTab& t) {
         for (int i = 0; i < 6; ++i) t.setTabPicture(i, picture);
         t.setPictureAlign(2);
         t.setTabEnabled(0, false);
       }},
      {"PropertyPages, tab 2 active, tab 4 disabled",
       [](ctlAeroTab& t) {
         t.setTabStyle(1);
         t.setTabEnabled(4, false);
         t.setActiveTab(2);
       }},
      {"PropertyPages, pictures, control boxes, focused",
       [&](ctlAeroTab& t) {
         t.setTabStyle(1);
         for (int i = 0; i < 6; ++i) t.setTabPicture(i, picture);
         t.setUseControlBox(true);
         t.setActiveTab(3);
         QFocusEvent in(QEvent::FocusIn);
         QApplication::sendEvent(t.widget(), &in);
       }},
      {"PropertyPages, pictures after the caption, access keys", [&](ctlAeroTab& t) {
         t.setTabStyle(1);
         t.setPictureAlign(3);
         for (int i = 0; i < 6; ++i) t.setTabPicture(i, picture);
         // A single & marks an access key, and && stands for a literal ampersand.
         t.setTabCaption(1, QStringLiteral("&Search"));
         t.setTabCaption(2, QStringLiteral("Sa&ve && quit"));
       }},
      {"whole strip disabled", [](ctlAeroTab& t) { t.setEnabled(false); }},
  };

  // For eight samples the sheet is 585 + 16 = 601 by 8 × 116 + 8 = 936 pixels.
  const int rowHeight = kLabelHeight + kStripHeight + kMargin;
  cls32bppDIB sheet;
  if (!sheet.InitializeDIB(kStripWidth + 2 * kMargin, int(samples.size()) * rowHeight + kMargin)) return 1;
  HDC dc = sheet.LoadDIBinDC(true);
  // The whole sheet gets the background colour before any label or strip is drawn on it.
  FillRect(dc, {0, 0, sheet.Width(), sheet.Height()}, CreateSolidBrush(RGB(236, 233, 216)));
  SelectObject(dc, CreateFont(FontSpec{}));
  SetBkMode(dc, TRANSPARENT);

  QWidget window;
  // The window is 625×130, so a strip placed at 10,10 with its full size fits inside it.
  window.resize(kStripWidth + 40, kStripHeight + 40);
  window.show();
  int y = kMargin;
  for (const Sample& sample : samples) {
    RECT label = {kMargin, y, kMargin + kStripWidth, y + kLabelHeight};
    DrawText(dc, QString::fromUtf8(sample.label), label, DT_SINGLELINE | DT_VCENTER);
    // A fresh strip for each row keeps one sample's changes from reaching the next. It is torn
    // down and destroyed at the end of the iteration.
    ctlAeroTab tab(&window);
    AmbientProperties ambient;
    ambient.Font = dictionaryFont(false);
    tab.setAmbient(ambient);
    tab.widget()->setGeometry(10, 10, kStripWidth, kStripHeight);
    tab.loadSettings(dictionarySettings());
    dictionaryCaptions(tab);
    tab.widget()->show();
    // Events are processed so the strip is shown and laid out before its focus is checked.
    QApplication::processEvents();
    if (tab.HasFocus()) {  // the offscreen window hands its first strip the focus; only some rows want it
      QFocusEvent out(QEvent::FocusOut);
      QApplication::sendEvent(tab.widget(), &out);
    }
    sample.setUp(tab);
    // Refresh after setUp makes the strip's DC hold the changed drawing. Its top-left corner is
    // then copied just below the row's label.
    tab.Refresh();
    BitBlt(dc, kMargin, y + kLabelHeight, kStripWidth, kStripHeight, tab.hDC(), 0, 0, SRCCOPY);
    tab.teardown();
    y += rowHeight;
  }
  // saveSheet sets every alpha byte to 255 before writing. Exit 1 covers both a failed sheet
  // allocation and a failed write.
  return suite::tools::saveSheet(sheet, argv[1]) ? 0 : 1;
}
