// New instances, stored settings, the colour scheme and teardown.
#include "ctlAeroTab.h"

#include "platform/drawing/SystemColors.h"

using namespace platform;
using tabstrip::TabInfo;

namespace {

constexpr OLE_COLOR kButtonFace = systemColorRef(COLOR_BTNFACE);
constexpr OLE_COLOR kButtonShadow = systemColorRef(COLOR_BTNSHADOW);
constexpr OLE_COLOR kButtonText = systemColorRef(COLOR_BTNTEXT);
constexpr OLE_COLOR kButtonHighlight = systemColorRef(COLOR_BTNHIGHLIGHT);
constexpr OLE_COLOR kDarkShadow = systemColorRef(COLOR_3DDKSHADOW);
constexpr OLE_COLOR kFocusedColor = RGB(105, 130, 238);
constexpr OLE_COLOR kHoverColor = RGB(255, 199, 59);
constexpr OLE_COLOR kMaskColor = RGB(192, 192, 192);
constexpr int kDefaultTabOffset = 10000;
constexpr int kNewWidthTwips = 2910;
constexpr int kNewHeightTwips = 1575;

QString key(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// Reads keys in order until one fails; the keys after a failure are not read.
class OrderedReader {
 public:
  explicit OrderedReader(const PropertyBag& bag) : bag_(bag) {}
  template <typename T, typename D>
  void operator()(const char* name, T& out, const D& fallback) {
    if (ok_) ok_ = bag_.read(QString::fromLatin1(name), out, T(fallback));
  }
  template <typename T, typename D>
  void operator()(const QString& name, T& out, const D& fallback) {
    if (ok_) ok_ = bag_.read(name, out, T(fallback));
  }
  bool ok() const { return ok_; }

 private:
  const PropertyBag& bag_;
  bool ok_ = true;
};

// Colours and whole numbers are stored as 32-bit integers.
std::int32_t asStored(OLE_COLOR color) { return std::int32_t(color); }

}  // namespace

void ctlAeroTab::ResetColorsToDefault() {
  ActiveTabBackStartColor_ = ActiveTabBackEndColor_ = RGB(255, 255, 255);
  InActiveTabBackStartColor_ = RGB(235, 235, 235);
  InActiveTabBackEndColor_ = RGB(207, 207, 207);
  HoverColor_ = kHoverColor;
  FocusedColor_ = kFocusedColor;
  ActiveTabForeColor_ = InActiveTabForeColor_ = 0;
  DisabledTabBackColor_ = RGB(201, 202, 203);
  DisabledTabForeColor_ = RGB(160, 160, 160);
  OuterBorderColor_ = RGB(137, 140, 149);
}

void ctlAeroTab::ResetAllColors() {
  IsBusy_ = true;
  ResetColorsToDefault();
  IsBusy_ = false;
  Refresh();
}

void ctlAeroTab::InitProperties() {
  setSizePixels(kNewWidthTwips / kScreenTwipsPerPixel, kNewHeightTwips / kScreenTwipsPerPixel);
  UserControl::setFont(FontSpec{});  // Arial 9 points
  Enabled_ = ShowFocusRect_ = UseFocusedColor_ = UseMaskColor_ = UseMouseWheelScroll_ = true;
  PictureAlign_ = PictureSize_ = TabStyle_ = ActiveTab_ = LastActiveTab_ = 0;
  ActiveTabBackEndColor_ = ActiveTabBackStartColor_ = InActiveTabBackEndColor_ = InActiveTabBackStartColor_ =
      kButtonFace;
  ActiveTabForeColor_ = InActiveTabForeColor_ = kButtonText;
  BottomRightInnerBorderColor_ = DisabledTabBackColor_ = kButtonShadow;
  DisabledTabForeColor_ = TopLeftInnerBorderColor_ = kButtonHighlight;
  OuterBorderColor_ = kDarkShadow;
  FocusedColor_ = kFocusedColor;
  HoverColor_ = kHoverColor;
  ActiveTabHeight_ = 20;
  InActiveTabHeight_ = 18;
  TabCount_ = 3;
  TabStripBackColor_ = Ambient().BackColor;
  XRadius_ = YRadius_ = 10;
  ActiveTabFont_ = Ambient().Font;
  ActiveTabFont_.bold = true;
  InActiveTabFont_ = Ambient().Font;
  setMaskColor(kMaskColor);
  const int parentWidth = ParentFormWidthTwips();
  TabOffset_ = parentWidth > kDefaultTabOffset ? parentWidth + 1000 : kDefaultTabOffset;
  Tabs_.assign(std::size_t(TabCount_), TabInfo{});
  for (int i = 0; i < TabCount_; ++i) Tabs_[std::size_t(i)].CaptionText = tabstrip::newTabCaption(i);
  ResetColorsToDefault();
  BuildAccessKeyList();
}

void ctlAeroTab::ReadProperties(const PropertyBag& bag) {
  if (!readSettings(bag)) return;
  if (!designMode()) StartInterception();
}

bool ctlAeroTab::readSettings(const PropertyBag& bag) {
  OrderedReader read(bag);
  read("ActiveTab", ActiveTab_, 0);
  read("UseControlBox", UseControlBox_, false);
  read("ShowFocusRect", ShowFocusRect_, true);
  read("UseFocusedColor", UseFocusedColor_, true);
  read("Enabled", Enabled_, true);
  read("UseMaskColor", UseMaskColor_, true);
  read("UseMouseWheelScroll", UseMouseWheelScroll_, true);
  read("PictureAlign", PictureAlign_, 0);
  read("PictureSize", PictureSize_, 0);
  read("TabStyle", TabStyle_, 0);
  auto color = [&read](const char* name, OLE_COLOR& field, OLE_COLOR fallback) {
    std::int32_t stored = asStored(field);
    read(name, stored, asStored(fallback));
    if (read.ok()) field = OLE_COLOR(stored);
  };
  color("ActiveTabBackEndColor", ActiveTabBackEndColor_, kButtonFace);
  color("ActiveTabBackStartColor", ActiveTabBackStartColor_, kButtonFace);
  color("ActiveTabForeColor", ActiveTabForeColor_, kButtonText);
  read("ActiveTabHeight", ActiveTabHeight_, 20);
  color("BottomRightInnerBorderColor", BottomRightInnerBorderColor_, kButtonShadow);
  color("DisabledTabBackColor", DisabledTabBackColor_, kButtonShadow);
  color("DisabledTabForeColor", DisabledTabForeColor_, kButtonHighlight);
  color("FocusedColor", FocusedColor_, kFocusedColor);
  color("HoverColor", HoverColor_, kHoverColor);
  color("InActiveTabBackEndColor", InActiveTabBackEndColor_, kButtonFace);
  color("InActiveTabBackStartColor", InActiveTabBackStartColor_, kButtonFace);
  color("InActiveTabForeColor", InActiveTabForeColor_, kButtonText);
  read("InActiveTabHeight", InActiveTabHeight_, 18);
  color("OuterBorderColor", OuterBorderColor_, kDarkShadow);
  read("TabCount", TabCount_, 3);
  color("TabStripBackColor", TabStripBackColor_, Ambient().BackColor);
  color("TopLeftInnerBorderColor", TopLeftInnerBorderColor_, kButtonHighlight);
  read("XRadius", XRadius_, 10);
  read("YRadius", YRadius_, 10);
  read("ActiveTabFont", ActiveTabFont_, Ambient().Font);
  read("InActiveTabFont", InActiveTabFont_, Ambient().Font);
  // Then the values the host keeps: colours of the surface and the window's enabled state.
  OLE_COLOR back = UserControl::BackColor();
  color("BackColor", back, kButtonFace);
  if (read.ok()) UserControl::setBackColor(back);
  bool windowOn = windowEnabled();
  read("Enabled", windowOn, true);
  if (read.ok()) setWindowEnabled(windowOn);
  OLE_COLOR fore = UserControl::ForeColor();
  color("ForeColor", fore, 0);
  if (read.ok()) UserControl::setForeColor(fore);
  OLE_COLOR mask = MaskColor();
  color("PictureMaskColor", mask, kMaskColor);
  if (read.ok()) setMaskColor(mask);
  read("TabOffset", TabOffset_, kDefaultTabOffset);
  if (!read.ok()) return false;

  ShiftPageControls(ActiveTab_);  // no move: the form stored the controls for the saved page
  if (TabCount_ <= 0) return false;  // a stored count of none cannot be shown
  Tabs_.assign(std::size_t(TabCount_), TabInfo{});
  for (int i = 0; i < TabCount_; ++i) {
    TabInfo& tab = Tabs_[std::size_t(i)];
    std::int32_t ignoredCount = 0;
    read(key("TabCaption", i), tab.CaptionText, tabstrip::storedTabCaption(i));
    read(key("TabEnabled", i), tab.IsEnabled, true);
    read(key("TabAccessKey", i), tab.AccessKey, 0);
    read(key("TabPicture", i), tab.Picture, HPICTURE());
    read(key("TabContCtrlCnt", i), ignoredCount, 0);
    if (!read.ok()) return false;
  }
  ResetColorsToDefault();
  BuildAccessKeyList();
  return true;
}

void ctlAeroTab::WriteProperties(PropertyBag& bag) {
  auto write = [&bag](const QString& name, auto value, auto fallback) {
    using T = decltype(value);
    bag.write(name, value, T(fallback));
  };
  auto color = [&write](const char* name, OLE_COLOR value, OLE_COLOR fallback) {
    write(QString::fromLatin1(name), asStored(value), asStored(fallback));
  };
  auto number = [&write](const char* name, std::int32_t value, std::int32_t fallback) {
    write(QString::fromLatin1(name), value, fallback);
  };
  auto flag = [&write](const char* name, bool value, bool fallback) { write(QString::fromLatin1(name), value, fallback); };
  auto font = [&write](const char* name, const FontSpec& value, const FontSpec& fallback) {
    write(QString::fromLatin1(name), value, fallback);
  };

  number("TabCount", TabCount_, 3);
  for (int i = 0; i < int(Tabs_.size()); ++i) {
    const TabInfo& tab = Tabs_[std::size_t(i)];
    write(key("TabCaption", i), tab.CaptionText, tabstrip::storedTabCaption(i));
    write(key("TabEnabled", i), tab.IsEnabled, true);
    write(key("TabAccessKey", i), tab.AccessKey, std::int32_t(0));
    write(key("TabPicture", i), tab.Picture, HPICTURE());
  }
  number("ActiveTab", ActiveTab_, 0);
  color("ActiveTabBackEndColor", ActiveTabBackEndColor_, kButtonFace);
  color("ActiveTabBackStartColor", ActiveTabBackStartColor_, kButtonFace);
  font("ActiveTabFont", ActiveTabFont_, Ambient().Font);
  color("ActiveTabForeColor", ActiveTabForeColor_, kButtonText);
  number("ActiveTabHeight", ActiveTabHeight_, 20);
  color("BackColor", UserControl::BackColor(), kButtonFace);
  color("BottomRightInnerBorderColor", BottomRightInnerBorderColor_, kButtonShadow);
  color("DisabledTabBackColor", DisabledTabBackColor_, kButtonShadow);
  color("DisabledTabForeColor", DisabledTabForeColor_, kButtonHighlight);
  flag("Enabled", Enabled_, true);
  color("FocusedColor", FocusedColor_, kFocusedColor);
  color("ForeColor", UserControl::ForeColor(), 0);
  color("HoverColor", HoverColor_, kHoverColor);
  color("InActiveTabBackEndColor", InActiveTabBackEndColor_, kButtonFace);
  color("InActiveTabBackStartColor", InActiveTabBackStartColor_, kButtonFace);
  font("InActiveTabFont", InActiveTabFont_, Ambient().Font);
  color("InActiveTabForeColor", InActiveTabForeColor_, kButtonText);
  number("InActiveTabHeight", InActiveTabHeight_, 18);
  color("OuterBorderColor", OuterBorderColor_, kDarkShadow);
  number("PictureAlign", PictureAlign_, 0);
  color("PictureMaskColor", MaskColor(), kMaskColor);
  number("PictureSize", PictureSize_, 0);
  flag("ShowFocusRect", ShowFocusRect_, true);
  color("TabStripBackColor", TabStripBackColor_, Ambient().BackColor);
  number("TabStyle", TabStyle_, 0);
  color("TopLeftInnerBorderColor", TopLeftInnerBorderColor_, kButtonHighlight);
  flag("UseControlBox", UseControlBox_, false);
  flag("UseFocusedColor", UseFocusedColor_, true);
  flag("UseMaskColor", UseMaskColor_, true);
  flag("UseMouseWheelScroll", UseMouseWheelScroll_, true);
  number("XRadius", XRadius_, 10);
  number("YRadius", YRadius_, 10);
  number("TabOffset", TabOffset_, kDefaultTabOffset);
}

void ctlAeroTab::Terminate() {
  setActiveTab(0);  // the placed controls return to the page-0 layout
  for (TabInfo& tab : Tabs_) tab.Picture.reset();
  StopInterception();
}
