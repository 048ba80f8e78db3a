// SPDX-License-Identifier: MIT
// New instances, stored settings, the colour scheme and teardown.
#include "ctlAeroTab.h"

#include "platform/drawing/SystemColors.h"

using namespace platform;
using tabstrip::TabInfo;

namespace {

// These constants serve both as the starting values in InitProperties and as the defaults in
// settingsTable, so a changed value must be changed in both places to stay in step.
constexpr OLE_COLOR kButtonFace = systemColorRef(COLOR_BTNFACE);
constexpr OLE_COLOR kButtonShadow = systemColorRef(COLOR_BTNSHADOW);
constexpr OLE_COLOR kButtonText = systemColorRef(COLOR_BTNTEXT);
constexpr OLE_COLOR kButtonHighlight = systemColorRef(COLOR_BTNHIGHLIGHT);
constexpr OLE_COLOR kDarkShadow = systemColorRef(COLOR_3DDKSHADOW);
constexpr OLE_COLOR kDefaultFocusedColor = RGB(105, 130, 238);
constexpr OLE_COLOR kDefaultHoverColor = RGB(255, 199, 59);
constexpr OLE_COLOR kDefaultMaskColor = RGB(192, 192, 192);
// This is the standard distance between pages. InitProperties replaces it with the parent form's
// width plus 1000 when that width is larger.
constexpr int kDefaultTabOffset = 10000;
// These sizes are in twips. InitProperties divides them by kScreenTwipsPerPixel with integer
// division, which drops any fraction of a pixel.
constexpr int kNewWidthTwips = 2910;
constexpr int kNewHeightTwips = 1575;

// Builds the per-tab property key as name(index); for example, a name of "Pic" with index 2 gives
// "Pic(2)".
QString key(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

// Only the listed fields change. The inner border colours and TabStripBackColor_ keep their
// values. InitProperties and readSettings both call this as their last colour step, so these
// fields hold the values set here after either of them runs.
void ctlAeroTab::ResetColorsToDefault() {
  ActiveTabBackStartColor_ = ActiveTabBackEndColor_ = RGB(255, 255, 255);
  InActiveTabBackStartColor_ = RGB(235, 235, 235);
  InActiveTabBackEndColor_ = RGB(207, 207, 207);
  HoverColor_ = kDefaultHoverColor;
  FocusedColor_ = kDefaultFocusedColor;
  ActiveTabForeColor_ = InActiveTabForeColor_ = 0;
  DisabledTabBackColor_ = RGB(201, 202, 203);
  DisabledTabForeColor_ = RGB(160, 160, 160);
  OuterBorderColor_ = RGB(137, 140, 149);
}

// IsBusy_ stays true only while the colours are replaced. A single Refresh afterwards repaints the
// control once with the whole new scheme.
void ctlAeroTab::ResetAllColors() {
  IsBusy_ = true;
  ResetColorsToDefault();
  IsBusy_ = false;
  Refresh();
}

// Sets up a control that was just placed and has no stored settings. Every value assigned here
// matches the matching default in settingsTable, apart from the colours that ResetColorsToDefault
// overwrites at the end.
void ctlAeroTab::InitProperties() {
  setSizePixels(kNewWidthTwips / kScreenTwipsPerPixel, kNewHeightTwips / kScreenTwipsPerPixel);
  UserControl::setFont(FontSpec{});  // Arial 9 points
  // The chained assignments give every field in a chain the same value.
  Enabled_ = ShowFocusRect_ = UseFocusedColor_ = UseMaskColor_ = UseMouseWheelScroll_ = true;
  PictureAlign_ = PictureSize_ = TabStyle_ = ActiveTab_ = LastActiveTab_ = 0;
  ActiveTabBackEndColor_ = ActiveTabBackStartColor_ = InActiveTabBackEndColor_ = InActiveTabBackStartColor_ =
      kButtonFace;
  ActiveTabForeColor_ = InActiveTabForeColor_ = kButtonText;
  BottomRightInnerBorderColor_ = DisabledTabBackColor_ = kButtonShadow;
  DisabledTabForeColor_ = TopLeftInnerBorderColor_ = kButtonHighlight;
  OuterBorderColor_ = kDarkShadow;
  FocusedColor_ = kDefaultFocusedColor;
  HoverColor_ = kDefaultHoverColor;
  ActiveTabHeight_ = 20;
  InActiveTabHeight_ = 18;
  TabCount_ = 3;
  // The strip background and both tab fonts are taken from the container's ambient values. The
  // active font is a copy that is then made bold.
  TabStripBackColor_ = Ambient().BackColor;
  XRadius_ = YRadius_ = 10;
  ActiveTabFont_ = Ambient().Font;
  ActiveTabFont_.bold = true;
  InActiveTabFont_ = Ambient().Font;
  setMaskColor(kDefaultMaskColor);
  const int parentWidth = ParentFormWidthTwips();
  // For example, a parent 12000 twips wide gives an offset of 13000, while a parent 8000 wide
  // keeps 10000.
  TabOffset_ = parentWidth > kDefaultTabOffset ? parentWidth + 1000 : kDefaultTabOffset;
  // assign replaces any existing records. The loop that follows gives each of the TabCount_ tabs
  // its caption for index i.
  Tabs_.assign(std::size_t(TabCount_), TabInfo{});
  for (int i = 0; i < TabCount_; ++i) Tabs_[std::size_t(i)].CaptionText = tabstrip::newTabCaption(i);
  ResetColorsToDefault();
  // This runs last, after the tab records and their captions exist.
  BuildAccessKeyList();
}

// Interception starts only when every setting was read and the control is not in design mode.
void ctlAeroTab::ReadProperties(const PropertyBag& bag) {
  if (!readSettings(bag)) return;
  if (!designMode()) StartInterception();
}

// The table is built once, on the first call, and shared by every instance. Each row holds a key,
// a field or getter/setter pair, a default and a storage mode. WriteProperties writes
// table.front() before the tab keys, so kTabCount must stay the first row. Defaults given as
// lambdas, such as the fonts and the strip colour, are worked out from the ambient values of the
// instance passed in.
const SettingsTable<ctlAeroTab>& ctlAeroTab::settingsTable() {
  using T = ctlAeroTab;
  using Row = Setting<T>;
  using Host = Row::Accessor;
  constexpr Storage kOmit = Storage::UnlessDefault;
  // Colour rows store their values as std::int32_t, matching the std::get<std::int32_t> used by
  // the accessor rows.
  auto colour = [](OLE_COLOR c) { return std::int32_t(c); };
  static const SettingsTable<T> table{
      {kTabCount, &T::TabCount_, 3, kOmit},
      // Here the writer puts each tab's keys (writeTabs).
      {kActiveTab, &T::ActiveTab_, 0, kOmit},
      {kActiveTabBackEndColor, &T::ActiveTabBackEndColor_, colour(kButtonFace), kOmit},
      {kActiveTabBackStartColor, &T::ActiveTabBackStartColor_, colour(kButtonFace), kOmit},
      {kActiveTabFont, &T::ActiveTabFont_, [](const T& t) -> StoredValue { return t.Ambient().Font; }, kOmit},
      {kActiveTabForeColor, &T::ActiveTabForeColor_, colour(kButtonText), kOmit},
      {kActiveTabHeight, &T::ActiveTabHeight_, 20, kOmit},
      {kBackColor,
       Host{[](const T& t) -> StoredValue { return std::int32_t(t.UserControl::BackColor()); },
            [](T& t, const StoredValue& v) { t.UserControl::setBackColor(OLE_COLOR(std::get<std::int32_t>(v))); }},
       colour(kButtonFace), kOmit},
      {kBottomRightInnerBorderColor, &T::BottomRightInnerBorderColor_, colour(kButtonShadow), kOmit},
      {kDisabledTabBackColor, &T::DisabledTabBackColor_, colour(kButtonShadow), kOmit},
      {kDisabledTabForeColor, &T::DisabledTabForeColor_, colour(kButtonHighlight), kOmit},
      {kEnabled, &T::Enabled_, true, kOmit},
      {kFocusedColor, &T::FocusedColor_, colour(kDefaultFocusedColor), kOmit},
      {kForeColor,
       Host{[](const T& t) -> StoredValue { return std::int32_t(t.UserControl::ForeColor()); },
            [](T& t, const StoredValue& v) { t.UserControl::setForeColor(OLE_COLOR(std::get<std::int32_t>(v))); }},
       0, kOmit},
      {kHoverColor, &T::HoverColor_, colour(kDefaultHoverColor), kOmit},
      {kInActiveTabBackEndColor, &T::InActiveTabBackEndColor_, colour(kButtonFace), kOmit},
      {kInActiveTabBackStartColor, &T::InActiveTabBackStartColor_, colour(kButtonFace), kOmit},
      {kInActiveTabFont, &T::InActiveTabFont_, [](const T& t) -> StoredValue { return t.Ambient().Font; }, kOmit},
      {kInActiveTabForeColor, &T::InActiveTabForeColor_, colour(kButtonText), kOmit},
      {kInActiveTabHeight, &T::InActiveTabHeight_, 18, kOmit},
      {kOuterBorderColor, &T::OuterBorderColor_, colour(kDarkShadow), kOmit},
      {kPictureAlign, &T::PictureAlign_, 0, kOmit},
      {kPictureMaskColor,
       Host{[](const T& t) -> StoredValue { return std::int32_t(t.MaskColor()); },
            [](T& t, const StoredValue& v) { t.setMaskColor(OLE_COLOR(std::get<std::int32_t>(v))); }},
       colour(kDefaultMaskColor), kOmit},
      {kPictureSize, &T::PictureSize_, 0, kOmit},
      {kShowFocusRect, &T::ShowFocusRect_, true, kOmit},
      {kTabStripBackColor, &T::TabStripBackColor_,
       [](const T& t) -> StoredValue { return std::int32_t(t.Ambient().BackColor); }, kOmit},
      {kTabStyle, &T::TabStyle_, 0, kOmit},
      {kTopLeftInnerBorderColor, &T::TopLeftInnerBorderColor_, colour(kButtonHighlight), kOmit},
      {kUseControlBox, &T::UseControlBox_, false, kOmit},
      {kUseFocusedColor, &T::UseFocusedColor_, true, kOmit},
      {kUseMaskColor, &T::UseMaskColor_, true, kOmit},
      {kUseMouseWheelScroll, &T::UseMouseWheelScroll_, true, kOmit},
      {kXRadius, &T::XRadius_, 10, kOmit},
      {kYRadius, &T::YRadius_, 10, kOmit},
      {kTabOffset, &T::TabOffset_, kDefaultTabOffset, kOmit},
  };
  return table;
}

// Keys are read in the order of this list, not in table order. The && chain stops at the first
// read that fails, and the method then returns false. "Enabled" is read once into Enabled_ and
// once more through windowEnabled into the window state.
bool ctlAeroTab::readSettings(const PropertyBag& bag) {
  // The strip's own values first, then the values the host keeps: colours of the surface and the
  // window's enabled state, read from "Enabled" a second time.
  static const Setting<ctlAeroTab> windowEnabled{
      kEnabled,
      Setting<ctlAeroTab>::Accessor{[](const ctlAeroTab& t) -> StoredValue { return t.windowEnabled(); },
                                    [](ctlAeroTab& t, const StoredValue& v) { t.setWindowEnabled(std::get<bool>(v)); }},
      true};
  const SettingsTable<ctlAeroTab>& table = settingsTable();
  const bool read =
      readSettingsUntilOneFails(table, *this, bag,
                                {kActiveTab, kUseControlBox, kShowFocusRect, kUseFocusedColor, kEnabled, kUseMaskColor,
                                 kUseMouseWheelScroll, kPictureAlign, kPictureSize, kTabStyle, kActiveTabBackEndColor,
                                 kActiveTabBackStartColor, kActiveTabForeColor, kActiveTabHeight,
                                 kBottomRightInnerBorderColor, kDisabledTabBackColor, kDisabledTabForeColor,
                                 kFocusedColor, kHoverColor, kInActiveTabBackEndColor, kInActiveTabBackStartColor,
                                 kInActiveTabForeColor, kInActiveTabHeight, kOuterBorderColor, kTabCount,
                                 kTabStripBackColor, kTopLeftInnerBorderColor, kXRadius, kYRadius, kActiveTabFont,
                                 kInActiveTabFont, kBackColor}) &&
      readSetting(windowEnabled, *this, bag) &&
      readSettingsUntilOneFails(table, *this, bag, {kForeColor, kPictureMaskColor, kTabOffset});
  if (!read) return false;

  ShiftPageControls(ActiveTab_);  // no move: the form stored the controls for the saved page
  // This check comes before assign, because converting a negative count to std::size_t would
  // request a huge number of records.
  if (TabCount_ <= 0) return false;  // a stored count of none cannot be shown
  Tabs_.assign(std::size_t(TabCount_), TabInfo{});
  // The first tab that fails to read ends the method with false. Records after it stay
  // default-constructed.
  for (int i = 0; i < TabCount_; ++i)
    if (!readTab(bag, i)) return false;
  ResetColorsToDefault();
  BuildAccessKeyList();
  return true;
}

// The index i must be within Tabs_. The control-count key is read only so that a failed read fails
// the tab; its value is then discarded.
bool ctlAeroTab::readTab(const PropertyBag& bag, int i) {
  TabInfo& tab = Tabs_[std::size_t(i)];
  std::int32_t ignoredCount = 0;
  return bag.read(key(kTabCaption, i), tab.CaptionText, tabstrip::storedTabCaption(i)) &&
         bag.read(key(kTabEnabled, i), tab.IsEnabled, true) &&
         bag.read(key(kTabAccessKey, i), tab.AccessKey, std::int32_t(0)) &&
         bag.read(key(kTabPicture, i), tab.Picture, HPICTURE()) &&
         bag.read(key(kTabContCtrlCnt, i), ignoredCount, std::int32_t(0));
}

// Loops over Tabs_.size() rather than TabCount_, and writes four keys per tab. The control-count
// key that readTab reads is never written.
void ctlAeroTab::writeTabs(PropertyBag& bag) const {
  for (int i = 0; i < int(Tabs_.size()); ++i) {
    const TabInfo& tab = Tabs_[std::size_t(i)];
    bag.write(key(kTabCaption, i), tab.CaptionText, tabstrip::storedTabCaption(i));
    bag.write(key(kTabEnabled, i), tab.IsEnabled, true);
    bag.write(key(kTabAccessKey, i), tab.AccessKey, std::int32_t(0));
    bag.write(key(kTabPicture, i), tab.Picture, HPICTURE());
  }
}

void ctlAeroTab::WriteProperties(PropertyBag& bag) {
  const SettingsTable<ctlAeroTab>& table = settingsTable();
  // Writing in this order places the count first, ahead of the per-tab keys in the bag.
  writeSetting(table.front(), *this, bag);  // the count, then each tab, then the rest
  writeTabs(bag);
  for (std::size_t i = 1; i < table.size(); ++i) writeSetting(table[i], *this, bag);
}

void ctlAeroTab::Terminate() {
  // setActiveTab calls SwitchTo, which shifts every contained control by (0 − ActiveTab_) ×
  // TabOffset_. Pictures are released after that, and interception is stopped last.
  setActiveTab(0);  // the placed controls return to the page-0 layout
  for (TabInfo& tab : Tabs_) tab.Picture.reset();
  StopInterception();
}
