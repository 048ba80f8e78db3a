// SPDX-License-Identifier: MIT
#pragma once
// The dictionary's tab strip: a row of tabs along the top and the active page below. The pages
// are the controls placed on the strip, lying side by side TabOffset form units apart; a switch
// slides them all sideways so that the active page's controls are in view. Two drawn styles,
// pointer tracking, optional close boxes on the tabs, and reports of the parent form's moving
// and sizing.
#include "controls/tabstrip/TabInfo.h"

#include "platform/hooks/MessageHooks.h"
#include "platform/usercontrol/SettingsTable.h"
#include "platform/hooks/UnloadWatch.h"
#include "platform/usercontrol/UserControl.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The pictures of an image list, its image number n at index n - 1.
using TabImageList = std::vector<platform::HPICTURE>;

// The host's notifications (settings, keys, mouse, focus, timer, terminate) arrive through the
// protected overrides. The strip's window messages and its form's messages arrive through
// zSubClass_Proc once StartInterception has hooked them. Both paths end in the same drawing and
// switching members and share the state fields below.
class ctlAeroTab : public platform::UserControl {
 public:
  // The events, raised synchronously; a handler may change the arguments it is given.
  struct Events {
    // Receives the tab about to become active, and a flag passed by reference that the handler may
    // set.
    std::function<void(short iNewActiveTab, bool& bCancel)> BeforeTabSwitch;
    std::function<void(short lLastActiveTab)> TabSwitch;
    std::function<void()> Click;
    std::function<void()> ControlBoxEnter;
    std::function<void()> ControlBoxExit;
    // Raised from TrackControlBox on each further pointer move inside an enabled tab's box, after
    // ControlBoxEnter; X and Y are client pixels, and changes to them are not read back.
    std::function<void(float& X, float& Y)> ControlBoxHover;
    // Raised by a hooked left press over an enabled tab's box, before that box is drawn pressed.
    std::function<void(float& X, float& Y)> ControlBoxMouseDown;
    // Raised by a hooked left release over an enabled tab's box, just before that tab is removed.
    std::function<void(float& X, float& Y)> ControlBoxMouseUp;
    std::function<void()> DblClick;
    std::function<void(short& KeyCode, short& Shift)> KeyDown;
    std::function<void(short& KeyCode, short& Shift)> KeyUp;
    std::function<void(short& KeyAscii)> KeyPress;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseDown;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseMove;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseUp;
    // Raised on each hooked pointer move over the active tab or the hot tab, with that tab's index
    // and client pixels; the caller goes on with its own copies, so a handler's changes have no
    // effect.
    std::function<void(std::int32_t& ActiveTab, float& X, float& Y)> MouseHover;
    // Raised for a negative wheel delta, which moves towards the next tab; MouseScrollDown goes
    // with any other delta and with the tab before.
    std::function<void()> MouseScrollUp;
    std::function<void()> MouseScrollDown;
    std::function<void(std::int32_t& AfterTabIndex)> TabInsert;
    std::function<void(std::int32_t& TabIndex)> TabRemove;
    // Raised once, by the first Refresh, and only at run time.
    std::function<void()> AfterCompleteInit;
    std::function<void()> MouseEnter;
    std::function<void()> MouseLeave;
    // Receives the texts of the parent form's sizing and moving reports.
    std::function<void(const QString& sStatus)> Status;
  };
  // An empty handler is skipped, because every raise tests it first.
  Events events;

  // Id of the hover watch timer; its ticks reach TimerEvent through Timer.
  static constexpr int kHoverTimer = 0;
  // The hover watch polls the pointer every 10 ms until the pointer leaves HoverRect_.
  static constexpr int kHoverIntervalMs = 10;

  explicit ctlAeroTab(QWidget* parent = nullptr);
  ~ctlAeroTab() override;

  // --- Properties -----------------------------------------------------------------------------
  int ActiveTab() const { return ActiveTab_; }
  void setActiveTab(int value);
  int LastActiveTab() const { return LastActiveTab_; }
  platform::OLE_COLOR ActiveTabBackEndColor() const { return ActiveTabBackEndColor_; }
  void setActiveTabBackEndColor(platform::OLE_COLOR value);
  platform::OLE_COLOR ActiveTabBackStartColor() const { return ActiveTabBackStartColor_; }
  void setActiveTabBackStartColor(platform::OLE_COLOR value);
  const platform::FontSpec& ActiveTabFont() const { return ActiveTabFont_; }
  void setActiveTabFont(const platform::FontSpec& value);
  platform::OLE_COLOR ActiveTabForeColor() const { return ActiveTabForeColor_; }
  void setActiveTabForeColor(platform::OLE_COLOR value);
  int ActiveTabHeight() const { return ActiveTabHeight_; }
  void setActiveTabHeight(int value);
  // Reads the surface's own colour. Each tabbed-dialog background draw overwrites that colour with
  // the page colour, so after a redraw this returns the page colour.
  platform::OLE_COLOR BackColor() const { return UserControl::BackColor(); }
  void setBackColor(platform::OLE_COLOR value);
  platform::OLE_COLOR BottomRightInnerBorderColor() const { return BottomRightInnerBorderColor_; }
  void setBottomRightInnerBorderColor(platform::OLE_COLOR value);
  platform::OLE_COLOR DisabledTabBackColor() const { return DisabledTabBackColor_; }
  void setDisabledTabBackColor(platform::OLE_COLOR value);
  platform::OLE_COLOR DisabledTabForeColor() const { return DisabledTabForeColor_; }
  void setDisabledTabForeColor(platform::OLE_COLOR value);
  bool Enabled() const { return windowEnabled(); }
  void setEnabled(bool value);
  platform::OLE_COLOR FocusedColor() const { return FocusedColor_; }
  void setFocusedColor(platform::OLE_COLOR value);
  // Reads the surface's text colour. Drawing changes it for each caption and for each control-box
  // pass, so after a redraw it holds whichever colour was set last.
  platform::OLE_COLOR ForeColor() const { return UserControl::ForeColor(); }
  void setForeColor(platform::OLE_COLOR value);
  platform::OLE_COLOR HoverColor() const { return HoverColor_; }
  void setHoverColor(platform::OLE_COLOR value);
  platform::OLE_COLOR InActiveTabBackEndColor() const { return InActiveTabBackEndColor_; }
  void setInActiveTabBackEndColor(platform::OLE_COLOR value);
  platform::OLE_COLOR InActiveTabBackStartColor() const { return InActiveTabBackStartColor_; }
  void setInActiveTabBackStartColor(platform::OLE_COLOR value);
  const platform::FontSpec& InActiveTabFont() const { return InActiveTabFont_; }
  void setInActiveTabFont(const platform::FontSpec& value);
  platform::OLE_COLOR InActiveTabForeColor() const { return InActiveTabForeColor_; }
  void setInActiveTabForeColor(platform::OLE_COLOR value);
  int InActiveTabHeight() const { return InActiveTabHeight_; }
  void setInActiveTabHeight(int value);
  platform::OLE_COLOR OuterBorderColor() const { return OuterBorderColor_; }
  void setOuterBorderColor(platform::OLE_COLOR value);
  int PictureAlign() const { return PictureAlign_; }
  void setPictureAlign(int value);
  // The surface's mask colour, used as the transparent colour when a bitmap picture is drawn with
  // UseMaskColor on.
  platform::OLE_COLOR PictureMaskColor() const { return MaskColor(); }
  void setPictureMaskColor(platform::OLE_COLOR value);
  // Nonzero selects the system's large icon size for tab pictures, zero the small one (see
  // UpdateCachedValues).
  int PictureSize() const { return PictureSize_; }
  void setPictureSize(int value);
  bool ShowFocusRect() const { return ShowFocusRect_; }
  void setShowFocusRect(bool value);
  // Keyboard and wheel navigation bound their targets by this count, while drawing and hit tests
  // walk Tabs_.
  int TabCount() const { return TabCount_; }
  void setTabCount(int value);
  int TabOffset() const { return TabOffset_; }
  void setTabOffset(int value);
  platform::OLE_COLOR TabStripBackColor() const { return TabStripBackColor_; }
  void setTabStripBackColor(platform::OLE_COLOR value);
  // Only tabstrip::TabbedDialog and tabstrip::PropertyPages draw anything; any other value leaves
  // the background and the tabs undrawn.
  int TabStyle() const { return TabStyle_; }
  void setTabStyle(int value);
  platform::OLE_COLOR TopLeftInnerBorderColor() const { return TopLeftInnerBorderColor_; }
  void setTopLeftInnerBorderColor(platform::OLE_COLOR value);
  // Turns on the close boxes: their hit tests and tracking in the hooked messages, the extra tab
  // width in the PropertyPages layout, and their drawing after each set of tabs.
  bool UseControlBox() const { return UseControlBox_; }
  void setUseControlBox(bool value);
  bool UseFocusedColor() const { return UseFocusedColor_; }
  void setUseFocusedColor(bool value);
  bool UseMaskColor() const { return UseMaskColor_; }
  void setUseMaskColor(bool value);
  // When false, WheelScroll ignores the wheel.
  bool UseMouseWheelScroll() const { return UseMouseWheelScroll_; }
  void setUseMouseWheelScroll(bool value);
  int XRadius() const { return XRadius_; }
  void setXRadius(int value);
  int YRadius() const { return YRadius_; }
  void setYRadius(int value);
  // The surface's font (write-only).
  void setFont(const platform::FontSpec& value) { UserControl::setFont(value); }

  QString TabCaption(int iTabIndex) const;
  void setTabCaption(int iTabIndex, const QString& sTabCaption);
  bool TabEnabled(int lTabIndex) const;
  void setTabEnabled(int lTabIndex, bool bNewValue);
  platform::HPICTURE TabPicture(int lTabIndex) const;
  void setTabPicture(int lTabIndex, const platform::HPICTURE& oTabPicture);

  // --- Methods --------------------------------------------------------------------------------
  void InsertTab(int lAfterIndex, const QString& sCaption);
  // Also called when the left button is released over an enabled tab's close box.
  void RemoveTab(int lIndex);
  void CopyTabImagesFromImageList(const TabImageList& oIml);
  void RemoveTabImages(int Index, bool bRemoveAll);
  // Returns at once while IsBusy_ is set; its first call also raises AfterCompleteInit.
  void Refresh();
  void Cls() { UserControl::Cls(); }
  // Draws the tabs in the current style, then the close boxes, then invalidates the surface once.
  void DrawTabs();
  void DrawTabsTabbedDialog();
  void DrawTabsPropertyPages();
  void DrawBackgroundTabbedDialog();
  void DrawBackgroundPropertyPages() { DrawBackgroundTabbedDialog(); }
  // Draws the active tab's focus rectangle on top of the retained surface, without a full redraw,
  // where the style's own tab drawing would put it.
  void ShowHideFocus();
  // Stretches the whole bitmap into the given box with lTransColor left transparent; the box's
  // coordinates are cut to 16 bits.
  void DrawImage(platform::HDC lDestHDC, const platform::HBITMAP& lhBmp, platform::COLORREF lTransColor, int iLeft,
                 int iTop, int iWidth, int iHeight);
  platform::COLORREF GetRGBFromOLE(platform::OLE_COLOR lOleColor) const;
  void ResetColorsToDefault();
  void ResetAllColors();
  // Ends the hover once the pointer is outside HoverRect_; points on the edges count as inside.
  void TimerEvent();
  // Runs after the hooked window has processed each message; it never marks a message handled and
  // never sets a result.
  void zSubClass_Proc(bool before, bool& handled, platform::LRESULT& result, const platform::HookedMessage& message);

  // --- State, for the container's tests and tools ---------------------------------------------
  // A copy of the tab's record; an index outside the list reads the nearest tab.
  tabstrip::TabInfo tabInfo(int index) const;
  const QString& AccessKeyList() const { return AccessKeyList_; }
  int HotTab() const { return HotTab_; }
  bool HasFocus() const { return HasFocus_; }
  bool IsBusy() const { return IsBusy_; }
  bool IsInitialised() const { return IsInitialised_; }
  bool IsHovering() const { return IsHovering_; }
  const platform::RECT& HoverRect() const { return HoverRect_; }
  bool IsMouseInside() const { return IsMouseInside_; }
  bool IsInControlBox() const { return IsInControlBox_; }
  bool IsFormMoving() const { return IsFormMoving_; }
  bool IsHostHooked() const { return IsHostHooked_; }
  bool CanTrackMouse() const { return CanTrackMouse_; }
  // True while any window message is hooked.
  bool isIntercepting() const { return !Hooks_.isEmpty(); }
  int IconSize() const { return IconSize_; }
  // Strip height: the larger of the two tab heights.
  int StripHeight() const;
  // The page of a placed control at `left` while page 0 is active.
  int PageOfControl(int left) const;
  // Draws one tab's close box in `look`, or with tabstrip::kEveryTab every box in its own look.
  void DrawControlBox(tabstrip::BoxLook look, int tab);
  platform::RECT CaptionBoxAboveBottom(const QString& caption, platform::RECT cr);

 protected:
  // Host notifications.
  void InitProperties() override;
  void ReadProperties(const platform::PropertyBag& bag) override;
  void WriteProperties(platform::PropertyBag& bag) override;
  void Click() override;
  void DblClick() override;
  void GotFocus() override;
  void LostFocus() override;
  void KeyDown(int& keyCode, int& shift) override;
  void KeyUp(int& keyCode, int& shift) override;
  void KeyPress(int& keyAscii) override;
  void MouseDown(int button, int shift, float x, float y) override;
  void MouseMove(int button, int shift, float x, float y) override;
  void MouseUp(int button, int shift, float x, float y) override;
  void Show() override { Refresh(); }
  void Resize() override { Refresh(); }
  void AccessKeyPress(int keyAscii) override;
  void Timer(int id) override;
  void Terminate() override;
  // Whether the system can report the pointer leaving a window; the interception starts only
  // when it can.
  virtual bool systemTracksMouseLeave() const;

 private:
  // Properties and the tab list (ctlAeroTab.cpp).
  // Stores a plain setting, redraws the strip and names the change.
  template <typename T>
  void store(T& field, const T& value, const char* key) {
    field = value;
    // Refresh draws nothing while IsBusy_ is set or while the strip is hidden, so a setting
    // changed then appears at the next redraw; the field is stored first either way.
    Refresh();
    notify(key);
  }
  void notify(const char* key) { PropertyChanged(QString::fromLatin1(key)); }
  // Valid indices run from 0 to Tabs_.size() - 1; an empty list has none.
  bool validIndex(int index) const { return index >= 0 && index < int(Tabs_.size()); }
  void BuildAccessKeyList();
  void publishAccessKeys();

  // Settings (ctlAeroTabSettings.cpp).
  bool readSettings(const platform::PropertyBag& bag);
  bool readTab(const platform::PropertyBag& bag, int index);
  void writeTabs(platform::PropertyBag& bag) const;
  // Stored settings (ctlAeroTabSettings.cpp): the keys, which the change notices name too; the
  // Tab* keys are stored per tab as "Key(index)".
  static constexpr char kTabCount[] = "TabCount";
  static constexpr char kActiveTab[] = "ActiveTab";
  static constexpr char kActiveTabBackEndColor[] = "ActiveTabBackEndColor";
  static constexpr char kActiveTabBackStartColor[] = "ActiveTabBackStartColor";
  static constexpr char kActiveTabFont[] = "ActiveTabFont";
  static constexpr char kActiveTabForeColor[] = "ActiveTabForeColor";
  static constexpr char kActiveTabHeight[] = "ActiveTabHeight";
  static constexpr char kBackColor[] = "BackColor";
  static constexpr char kBottomRightInnerBorderColor[] = "BottomRightInnerBorderColor";
  static constexpr char kDisabledTabBackColor[] = "DisabledTabBackColor";
  static constexpr char kDisabledTabForeColor[] = "DisabledTabForeColor";
  static constexpr char kEnabled[] = "Enabled";
  static constexpr char kFocusedColor[] = "FocusedColor";
  static constexpr char kForeColor[] = "ForeColor";
  static constexpr char kHoverColor[] = "HoverColor";
  static constexpr char kInActiveTabBackEndColor[] = "InActiveTabBackEndColor";
  static constexpr char kInActiveTabBackStartColor[] = "InActiveTabBackStartColor";
  static constexpr char kInActiveTabFont[] = "InActiveTabFont";
  static constexpr char kInActiveTabForeColor[] = "InActiveTabForeColor";
  static constexpr char kInActiveTabHeight[] = "InActiveTabHeight";
  static constexpr char kOuterBorderColor[] = "OuterBorderColor";
  static constexpr char kPictureAlign[] = "PictureAlign";
  static constexpr char kPictureMaskColor[] = "PictureMaskColor";
  static constexpr char kPictureSize[] = "PictureSize";
  static constexpr char kShowFocusRect[] = "ShowFocusRect";
  static constexpr char kTabStripBackColor[] = "TabStripBackColor";
  static constexpr char kTabStyle[] = "TabStyle";
  static constexpr char kTopLeftInnerBorderColor[] = "TopLeftInnerBorderColor";
  static constexpr char kUseControlBox[] = "UseControlBox";
  static constexpr char kUseFocusedColor[] = "UseFocusedColor";
  static constexpr char kUseMaskColor[] = "UseMaskColor";
  static constexpr char kUseMouseWheelScroll[] = "UseMouseWheelScroll";
  static constexpr char kXRadius[] = "XRadius";
  static constexpr char kYRadius[] = "YRadius";
  static constexpr char kTabOffset[] = "TabOffset";
  static constexpr char kTabCaption[] = "TabCaption";
  static constexpr char kTabEnabled[] = "TabEnabled";
  static constexpr char kTabAccessKey[] = "TabAccessKey";
  static constexpr char kTabPicture[] = "TabPicture";
  static constexpr char kTabContCtrlCnt[] = "TabContCtrlCnt";
  static const platform::SettingsTable<ctlAeroTab>& settingsTable();
  void StartInterception();
  void StopInterception();

  // Layout and hit testing (ctlAeroTabLayout.cpp).
  void UpdateCachedValues();
  void LayoutTabs();
  // Clamps index in place into the list before copying the record, so a caller that passes a
  // member such as ActiveTab_ also corrects that member.
  tabstrip::TabInfo GetTabInfo(int& index);
  // Activates the first enabled tab whose rectangle holds the click.
  void TabAtClick(float x, float y);
  // Starts the hover watch over the first enabled tab whose horizontal span holds x.
  void UpdateHotTab(float x, float y);
  void StopHoverWatch();

  // Drawing (ctlAeroTabPaint.cpp).
  void RedrawAll();
  void DrawBackground();
  void DrawLine(int x1, int y1, int x2, int y2, platform::OLE_COLOR color);
  void FillSolid(int x, int y, int w, int h, platform::OLE_COLOR color);
  void FillGradient(const platform::RECT& rc, platform::OLE_COLOR startColor, platform::OLE_COLOR endColor);
  void FillTwoBands(const platform::RECT& rc);
  void fillTabFace(const platform::RECT& rc, bool active, bool enabled);
  void drawRaisedTop(int l, int t, int r);
  void drawRaisedLeft(int l, int t, int b);
  void drawRaisedRight(int r, int t, int b, int whiteEnd);
  void selectCaptionLook(bool active, bool enabled);
  void PaintPictureAt(const platform::HPICTURE& picture, int x, int y, int w, int h);
  void DrawTabPicture(const platform::HPICTURE& picture, int x, int y, int e);
  void DrawTabTabbedDialog(int i);
  void DrawTabPropertyPages(int i);
  platform::RECT CenteredCaptionRect(const QString& caption, const platform::RECT& tabRect, platform::RECT cr);
  void drawCaption(const QString& caption, platform::RECT cr, unsigned format);
  void drawTabControlBox(tabstrip::BoxLook look, int tab);
  void drawOneControlBox(const platform::RECT& box, platform::OLE_COLOR startColor, platform::OLE_COLOR endColor);
  bool tabLooksEnabled(int i) const;

  // Switching and the tab set (ctlAeroTabSwitch.cpp).
  void ShiftPageControls(int newIndex);
  void ResizeTabList();
  void SwitchTo(int v);

  // Input (ctlAeroTabInput.cpp).
  // A negative delta (turned towards the user) moves to the next tab, any other to the one before.
  void WheelScroll(int wheelDelta);
  // Redraws the focus rectangle, unless a switch or a draw is already under way.
  void FocusChanged();

  // Interception (ctlAeroTabHooks.cpp).
  platform::POINT pointerInClient() const;
  void TrackControlBox(int k, platform::POINT p);
  // Returns the first tab, in index order, whose close box holds p, or -1 if there is none.
  int ControlBoxAt(platform::POINT p);
  void OnParentUnload(bool cancel);

  // Design mode is whenever the ambient UserMode is false; the focus rectangle and
  // AfterCompleteInit are run-time only.
  bool designMode() const { return !Ambient().UserMode; }

  // Properties.
  int ActiveTab_ = 0;
  int LastActiveTab_ = 0;
  platform::OLE_COLOR ActiveTabBackEndColor_ = 0;
  platform::OLE_COLOR ActiveTabBackStartColor_ = 0;
  platform::FontSpec ActiveTabFont_;
  platform::OLE_COLOR ActiveTabForeColor_ = 0;
  // With the default heights of 20 and 18, the strip is 20 high, the active tab starts at 0 and
  // the inactive ones at 2, so all tabs share the bottom edge.
  int ActiveTabHeight_ = 20;
  platform::OLE_COLOR BottomRightInnerBorderColor_ = 0;
  platform::OLE_COLOR DisabledTabBackColor_ = 0;
  platform::OLE_COLOR DisabledTabForeColor_ = 0;
  bool Enabled_ = true;
  platform::OLE_COLOR FocusedColor_ = 0;
  platform::OLE_COLOR HoverColor_ = 0;
  platform::OLE_COLOR InActiveTabBackEndColor_ = 0;
  platform::OLE_COLOR InActiveTabBackStartColor_ = 0;
  platform::FontSpec InActiveTabFont_;
  platform::OLE_COLOR InActiveTabForeColor_ = 0;
  int InActiveTabHeight_ = 18;
  platform::OLE_COLOR OuterBorderColor_ = 0;
  int PictureAlign_ = 0;
  int PictureSize_ = 0;
  bool ShowFocusRect_ = true;
  int TabCount_ = 3;
  int TabOffset_ = 10000;
  platform::OLE_COLOR TabStripBackColor_ = 0;
  int TabStyle_ = 0;
  platform::OLE_COLOR TopLeftInnerBorderColor_ = 0;
  bool UseControlBox_ = false;
  bool UseFocusedColor_ = true;
  bool UseMaskColor_ = true;
  bool UseMouseWheelScroll_ = true;
  int XRadius_ = 10;
  int YRadius_ = 10;

  // State.
  std::vector<tabstrip::TabInfo> Tabs_;
  QString AccessKeyList_;
  // The tab the hover watch is over; focus changes and the form's activation reset it to the
  // active tab.
  int HotTab_ = 0;
  bool HasFocus_ = false;
  // Guard against re-entry. Refresh, MouseDown, MouseUp and FocusChanged return at once when it is
  // set, and the input paths set it around a switch, so any Refresh called meanwhile draws
  // nothing.
  bool IsBusy_ = false;
  bool IsInitialised_ = false;
  // True from the moment UpdateHotTab picks a tab until TimerEvent sees the pointer leave
  // HoverRect_ or a click stops the watch.
  bool IsHovering_ = false;
  platform::RECT HoverRect_;
  // Set by the first hooked move after the pointer enters and cleared by the leave report; each
  // entry asks for exactly one leave report.
  bool IsMouseInside_ = false;
  // True while the pointer is over an enabled tab's close box, so that further moves inside raise
  // ControlBoxHover instead of ControlBoxEnter.
  bool IsInControlBox_ = false;
  int PressedBox_ = -1;  // the tab whose control box the left button holds down, or -1
  // Set by the form's moving and cleared by its sizing; it picks the text of the final report.
  bool IsFormMoving_ = false;
  // Whether the form's unload watch started; OnParentUnload acts only while this is set.
  bool IsHostHooked_ = false;
  // Whether the system reports the pointer leaving the window; StartInterception sets it and hooks
  // nothing when it is false.
  bool CanTrackMouse_ = false;
  // Pixel size of tab pictures, taken from the system icon metrics.
  int IconSize_ = 16;
  int SW_ = 0;  // surface width and height of the last UpdateCachedValues
  int SH_ = 0;
  // Every message hook, on both the strip's window and its form; StopInterception drops them all.
  platform::MessageHooks Hooks_;
  // Watches the form's unload and calls OnParentUnload.
  platform::UnloadWatch HostWatch_;
};
