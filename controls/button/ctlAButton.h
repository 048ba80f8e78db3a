// SPDX-License-Identifier: MIT
#pragma once
// The push button of both programs: fourteen drawn styles with hover and pressed looks, four
// colour schemes, a caption with effects and an optional picture, check-box behaviour, access
// keys and a window shape per style.
#include "ButtonCodes.h"
#include "ButtonColors.h"

#include "imaging/cls32bppDIB.h"
#include "platform/controls/CaptionedButton.h"
#include "platform/usercontrol/SettingsTable.h"
#include "platform/usercontrol/UserControl.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Host notifications arrive through the protected overrides, and the input handlers turn them into
// state: pointer over, focus, last button and key, and check value. Most repainting then goes
// through PaintButton, which draws into the control's device context and invalidates it. Each
// Events handler runs before the control's own reaction, so what a handler writes into its
// reference arguments is what the control then acts on.
class ctlAButton : public platform::UserControl, public platform::CaptionedButton {
 public:
  // The events, raised synchronously; a handler may change the arguments it is given.
  struct Events {
    // HandleMouseDown records the button after this handler has run, so a handler that changes
    // Button changes which button the control remembers and whether it paints pressed; changes to
    // X and Y are not used further.
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseDown;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseMove;
    // As with MouseDown, a changed Button decides whether MouseUp repaints the face up; a right
    // button leaves the face as drawn.
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseUp;
    // A changed KeyAscii is written back to the host's key value.
    std::function<void(short& KeyAscii)> KeyPress;
    // A changed KeyCode is written back, recorded as the last key and used for the space and arrow
    // handling that follows.
    std::function<void(short& KeyCode, short& Shift)> KeyDown;
    std::function<void(short& KeyCode, short& Shift)> KeyUp;
    // Raised when the pointer enters with no mouse button down; MouseOut follows from the over
    // timer once the window under the cursor is no longer this one.
    std::function<void()> MouseOver;
    std::function<void()> MouseOut;
    // Raised after the face is repainted: by a left click or an access key while enabled, and by
    // releasing space when the last key down was also space.
    std::function<void()> Click;
  };
  Events events;

  // The two drawn states; PaintPicture is also given kPictureDisabled, 1, which lies between them.
  enum State : std::uint8_t { StateUp = 0, StateDown = 2 };
  // Timer id started on pointer entry with interval 3; each tick checks whether the pointer has
  // left.
  static constexpr int kOverTimer = 1;

  explicit ctlAButton(QWidget* parent = nullptr);
  ~ctlAButton() override;

  // --- Properties -----------------------------------------------------------------------------
  int ButtonType() const { return ButtonType_; }
  void setButtonType(int value);
  QString Caption() const override { return Caption_; }
  void setCaption(const QString& value) override;
  bool Enabled() const override { return Enabled_; }
  void setEnabled(bool value) override;
  const platform::FontSpec& Font() const { return UserControl::Font(); }
  void setFont(const platform::FontSpec& value);
  bool FontBold() const { return Font().bold; }
  void setFontBold(bool value);
  bool FontItalic() const { return Font().italic; }
  void setFontItalic(bool value);
  bool FontUnderline() const { return Font().underline; }
  void setFontUnderline(bool value);
  QString FontName() const { return Font().name; }
  void setFontName(const QString& value);
  short FontSize() const;
  void setFontSize(short value);
  int ColorScheme() const { return ColorScheme_; }
  void setColorScheme(int value);
  bool ShowFocusRect() const { return ShowFocusRect_; }
  void setShowFocusRect(bool value);
  platform::OLE_COLOR BackColor() const { return BackColor_; }
  void setBackColor(platform::OLE_COLOR value);
  platform::OLE_COLOR BackOver() const { return BackOver_; }
  void setBackOver(platform::OLE_COLOR value);
  platform::OLE_COLOR ForeColor() const { return ForeColor_; }
  void setForeColor(platform::OLE_COLOR value);
  platform::OLE_COLOR ForeOver() const { return ForeOver_; }
  void setForeOver(platform::OLE_COLOR value);
  platform::OLE_COLOR MaskColor() const { return MaskColor_; }
  void setMaskColor(platform::OLE_COLOR value);
  void setMousePointer(int value);
  const platform::HPICTURE& MouseIcon() const { return MouseIcon_; }
  void setMouseIcon(const platform::HPICTURE& value);
  const platform::HPICTURE& PictureNormal() const { return PictureNormal_; }
  void setPictureNormal(const platform::HPICTURE& value);
  const platform::HPICTURE& PictureOver() const { return PictureOver_; }
  void setPictureOver(const platform::HPICTURE& value);
  bool UseMaskColor() const { return UseMaskColor_; }
  void setUseMaskColor(bool value);
  bool SoftBevel() const { return SoftBevel_; }
  void setSoftBevel(bool value);
  int PicturePosition() const { return PicturePosition_; }
  void setPicturePosition(int value);
  bool UseGreyscale() const { return UseGreyscale_; }
  void setUseGreyscale(bool value);
  int SpecialEffect() const { return SpecialEffect_; }
  void setSpecialEffect(int value);
  bool HandPointer() const { return HandPointer_; }
  void setHandPointer(bool value);
  bool CheckBoxBehaviour() const { return CheckBoxBehaviour_; }
  void setCheckBoxBehaviour(bool value);
  bool value() const { return value_; }
  void setValue(bool value);
  QByteArray Imagen() const;
  void setImagen(const QByteArray& value);
  platform::OLE_COLOR GradColor1() const { return GradColor1_; }
  void setGradColor1(platform::OLE_COLOR value);
  platform::OLE_COLOR GradColor2() const { return GradColor2_; }
  void setGradColor2(platform::OLE_COLOR value);
  int GradientDir() const { return GradientDir_; }
  void setGradientDir(int value);
  QString Version() const { return QStringLiteral("2.1.0"); }

  // --- Methods --------------------------------------------------------------------------------
  void Refresh();
  // While RefreshEnabled_ is false, PaintButton draws nothing and leaves the last drawn state and
  // caption as they were.
  void DisableRefresh() { RefreshEnabled_ = false; }

  // --- State, for the container's tests and tools ---------------------------------------------
  const button::ColorSet& colors() const { return colors_; }
  // Filled by ComputeColorSet; under the Own scheme with the pointer over, PaintButton briefly
  // holds the set computed from BackOver_ instead.
  bool PointerOver() const { return PointerOver_; }
  // Set by GotFocus and cleared by LostFocus; PaintFocusRect and the glossy and lightened focus
  // looks read it.
  bool HasFocus() const { return HasFocus_; }
  // The state after PaintButton's check-box override, so a checked button reads StateDown even
  // when it was asked to draw up.
  std::uint8_t LastDrawnState() const { return LastDrawnState_; }
  const platform::RECT& CaptionRect() const { return CaptionRect_; }
  const platform::RECT& PressedCaptionRect() const { return PressedCaptionRect_; }
  const platform::RECT& FocusRect() const { return FocusRect_; }
  int PictureX() const { return PictureX_; }
  int PictureY() const { return PictureY_; }
  int PictureWidth() const { return PictureWidth_; }
  int PictureHeight() const { return PictureHeight_; }
  // PaintCaption stores its mode here as a byte; PaintFocusRect casts it back so that it can
  // redraw the same caption.
  std::uint8_t LastCaptionMode() const { return LastCaptionMode_; }
  // Paints as the state asks; unforced, nothing happens while state and caption are unchanged.
  void PaintButton(std::uint8_t state, bool forced);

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
  void Show() override;
  void Hide() override;
  void Resize() override;
  void AccessKeyPress(int keyAscii) override;
  void AmbientChanged(const QString& name) override;
  void Timer(int id) override;
  void Terminate() override;
  bool takesBareAccessKeys() const override { return true; }

 private:
  // Input (ctlAButtonInput.cpp).
  bool PointerIsOver() const;
  // Compares the window under the cursor with this window, so a window lying over the button, or a
  // child of it, counts as not over.
  void HandleMouseDown(short button, short shift, float x, float y);
  void HandleClick();
  void UpdateAccessKey();
  void HandleResize();
  void CaptureBackground();
  void CreateBackgroundSurface();

  // Colours and painting (ctlAButtonPaint.cpp).
  void ComputeColorSet();
  // Forced repaint of whatever state was last drawn; focus changes use it so the focus frame
  // appears or goes without changing up or down.
  void repaintLast() { PaintButton(LastDrawnState_, true); }
  void repaintUp() { PaintButton(StateUp, true); }
  // One painter per style; each draws the up, down or disabled look.
  enum class Look { Up, Down, Disabled };
  // Disabled wins over the requested state, so a disabled button is never drawn pressed.
  Look lookOf(std::uint8_t state) const;
  button::Style style() const { return button::Style(ButtonType_); }
  void paintStyle(Look look);
  // The bevel styles: a bevel drawn raised, or pressed with its light and dark sides exchanged.
  struct Bevel {
    // PaintBevel draws the outer pair on the top-left and bottom-right edges, and the inner pair
    // one pixel further in only when isDouble; pressed exchanges light and dark within both pairs.
    platform::COLORREF outerLight, outerDark, innerLight, innerDark;
    bool isDouble;
  };
  enum class BevelShown { Always, UnderPointer };  // UnderPointer: up only while the pointer is over it
  // Double bevel: highlight and dark shadow outside, light and shadow inside.
  Bevel classicBevel() const;
  Bevel thinBevel() const;
  void drawBevel(const Bevel& bevel, bool pressed, int inset);
  void paintBevelStyle(Look look, button::CaptionMode disabledCaption, const Bevel& bevel, BevelShown shown);
  void paintOutlinedBevel(Look look);
  void paintClassic(Look look);
  void paintGlossy(Look look);
  void paintGlossyDisabled();
  void paintRounded(Look look);
  void paintRoundedDown();
  void paintLightened(Look look);
  void paintSoftBevel(Look look);
  void paintThinBevel(Look look);
  void paintHoverThinBevel(Look look);
  void paintGradient(Look look);
  void paintTransparent(Look look);
  void paintHoverClassic(Look look);
  void paintOvalStyle(Look look);
  void paintShaded(Look look);
  void paintShadedOutline();
  void setCornerPixels(platform::COLORREF colour);
  void paintFocusUnlessDisabled(Look look);
  // The caption mode of a look: the hover mode up, pressed down, `disabled` otherwise.
  button::CaptionMode captionModeFor(Look look, button::CaptionMode disabled) const;
  void PaintGradientFace();
  void PaintBevel(platform::COLORREF c1, platform::COLORREF c2, platform::COLORREF c3, platform::COLORREF c4,
                  int inset, bool isDouble);
  void PaintOval(platform::COLORREF pen, platform::COLORREF fill);
  void PaintFocusRect();
  // Whether the caption, where it was last drawn, reaches a row or column of the dotted focus frame.
  bool captionReachesFocusFrame() const;
  void copyBackground();
  // Both shift a colour by n through button::OffsetColor and differ only in its third argument;
  // SoftBevel_ is passed to each.
  platform::COLORREF Off(platform::COLORREF c, int n) const;
  platform::COLORREF OffP(platform::COLORREF c, int n) const;
  button::CaptionMode hoverMode() const;
  bool isDefault() const { return Ambient().DisplayAsDefault; }

  // Caption (ctlAButtonCaption.cpp).
  void LayoutCaption();
  void PlacePicture();
  void PaintCaption(button::CaptionMode mode);
  void PaintCaptionEffect(const platform::RECT& rc);
  void drawCaptionText(platform::RECT rc, platform::COLORREF colour);

  // Picture (ctlAButtonPicture.cpp).
  void UpdatePictureSize();
  void PaintPicture(int state);
  void DrawMaskedPicture(const platform::HPICTURE& picture, int x, int y, int w, int h);
  // Picture state for a disabled face, between StateUp 0 and StateDown 2.
  static constexpr int kPictureDisabled = 1;

  // Stored settings (ctlAButtonSettings.cpp): the keys, which the change notices name too.
  static constexpr char kButtonType[] = "BTYPE";
  // These keys name the stored values and, through notify, the change notices too, so renaming one
  // changes both.
  static constexpr char kCaption[] = "TX";
  static constexpr char kEnabled[] = "ENAB";
  static constexpr char kFont[] = "FONT";
  static constexpr char kColorScheme[] = "COLTYPE";
  static constexpr char kShowFocusRect[] = "FOCUSR";
  static constexpr char kBackColor[] = "BCOL";
  static constexpr char kBackOver[] = "BCOLO";
  static constexpr char kForeColor[] = "FCOL";
  static constexpr char kForeOver[] = "FCOLO";
  static constexpr char kMaskColor[] = "MCOL";
  static constexpr char kMousePointer[] = "MPTR";
  static constexpr char kMouseIcon[] = "MICON";
  static constexpr char kPictureNormal[] = "PICN";
  static constexpr char kPictureOver[] = "PICH";
  static constexpr char kUseMaskColor[] = "UMCOL";
  static constexpr char kSoftBevel[] = "SOFT";
  static constexpr char kPicturePosition[] = "PICPOS";
  static constexpr char kUseGreyscale[] = "NGREY";
  static constexpr char kSpecialEffect[] = "FX";
  static constexpr char kHandPointer[] = "HAND";
  static constexpr char kCheckBoxBehaviour[] = "CHECK";
  static constexpr char kValue[] = "VALUE";
  static constexpr char kPathIcon[] = "PATHICON";
  static constexpr char kImagen[] = "PICPNG";
  static constexpr char kGradColor1[] = "GCOLOR1";
  static constexpr char kGradColor2[] = "GCOLOR2";
  static constexpr char kGradientDir[] = "GRADDIR";
  static constexpr platform::OLE_COLOR kDefaultMaskColor = platform::RGB(0xC0, 0xC0, 0xC0);
  static const platform::SettingsTable<ctlAButton>& settingsTable();

  bool designMode() const { return !Ambient().UserMode; }
  // Turns a stored key into the name of the property-change notice, so notice names match the
  // stored keys.
  void notify(const char* key) { PropertyChanged(QString::fromLatin1(key)); }
  // What a stored setting's change redraws before the change is named.
  enum class Redraw {
    Last,         // the last drawn state
    Recoloured,   // the colour set, then the last drawn state
    IfPictured,   // the last drawn state, while the button shows a picture
  };
  template <typename T>
  void store(T& field, const T& value, const char* key, Redraw redraw);
  // Applies `edit` to a copy of the font and takes the result.
  template <typename Edit>
  void editFont(Edit edit);
  void fontChanged();

  // Settings.
  int ButtonType_ = 0;
  // Each field is the stored value behind a property pair above; these defaults hold until the
  // host's initialise or read notification sets them.
  QString Caption_;
  bool Enabled_ = false;
  int ColorScheme_ = 0;
  bool ShowFocusRect_ = false;
  platform::OLE_COLOR BackColor_ = 0;
  platform::OLE_COLOR BackOver_ = 0;
  platform::OLE_COLOR ForeColor_ = 0;
  platform::OLE_COLOR ForeOver_ = 0;
  platform::OLE_COLOR MaskColor_ = 0;
  platform::HPICTURE MouseIcon_;
  platform::HPICTURE PictureNormal_;
  platform::HPICTURE PictureOver_;
  bool UseMaskColor_ = false;
  bool SoftBevel_ = false;
  int PicturePosition_ = 0;
  bool UseGreyscale_ = false;
  int SpecialEffect_ = 0;
  bool HandPointer_ = false;
  bool CheckBoxBehaviour_ = false;
  bool value_ = false;
  QString PathIcon_;
  platform::OLE_COLOR GradColor1_ = 0;
  platform::OLE_COLOR GradColor2_ = 0;
  int GradientDir_ = 0;

  // Internal state.
  cls32bppDIB image_;
  button::ColorSet colors_;
  // Client size from the last HandleResize, in ScaleWidth and ScaleHeight units; a height of 0
  // makes PaintButton draw nothing.
  int ClientWidth_ = 0;
  int ClientHeight_ = 0;
  platform::RECT CaptionRect_;
  // CaptionRect_ moved one pixel right and down; pressed captions, and the second copies of
  // two-copy captions, are drawn here.
  platform::RECT PressedCaptionRect_;
  // Measured caption size before centring; Lightened sizes its caption focus frame from it.
  int CaptionWidth_ = 0;
  int CaptionHeight_ = 0;
  // The client rectangle inset by 3, 4 or 5 pixels depending on the style, set by HandleResize.
  platform::RECT FocusRect_;
  // Top-left corner of the picture as set by PlacePicture from PictureWidth_ and PictureHeight_.
  int PictureX_ = 0;
  int PictureY_ = 0;
  int PictureWidth_ = 0;
  int PictureHeight_ = 0;
  bool RefreshEnabled_ = true;
  // Set on pointer entry and cleared by the over timer; MouseMove with the left button held sets
  // it only for the length of one paint.
  bool PointerOver_ = false;
  bool HasFocus_ = false;
  // True while CaptureBackground changes the window's height, so HandleResize ignores those
  // resizes.
  bool CapturingBackground_ = false;
  // HandleClick and DblClick act only when this is the left button.
  std::uint8_t LastMouseButton_ = 0;
  // Truncated to 8 bits; KeyUp clicks on space only when this is space too.
  std::uint8_t LastKeyCode_ = 0;
  // Compared with the requested state by unforced paints, which skip the drawing when both it and
  // the caption are unchanged.
  std::uint8_t LastDrawnState_ = 0;
  QString LastDrawnCaption_;
  std::uint8_t LastCaptionMode_ = 0;
  // Memory device context holding the parent's background under the button for the transparent
  // style; null until CreateBackgroundSurface succeeds.
  platform::HDC BackgroundSurface_ = nullptr;
  // The bitmap that was selected into BackgroundSurface_ before the background bitmap replaced it.
  platform::HBITMAP BackgroundDisplaced_;
};
