#include "dictionary/frmMain.h"

#include "platform/App.h"

namespace Tavrel {
namespace {

// Outer size of the window and its font.
constexpr int kWidthTwips = 9015;
constexpr int kHeightTwips = 4935;
constexpr double kFontPoints = 9;

}  // namespace

frmMain::frmMain() {
  form_.setFixedSizeTwips(kWidthTwips, kHeightTwips);
  form_.setFont(QStringLiteral("黑体"), kFontPoints);
}

void frmMain::Show() {
  Form_Load();
  form_.show();
}

void frmMain::Form_Load() { form_.setCaption(platform::app::title()); }

}  // namespace Tavrel
