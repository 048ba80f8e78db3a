// SPDX-License-Identifier: MIT
// The button's stored settings: one table of key, place, default and storage that reading and
// writing walk, and the keys the change notices name.
#include "ctlAButton.h"

#include "platform/drawing/SystemColors.h"

using namespace platform;

namespace {

// These are read from the system each time a default is taken, so the defaults follow the current
// system colours.
std::int32_t buttonFace() { return std::int32_t(GetSysColor(COLOR_BTNFACE)); }
std::int32_t buttonText() { return std::int32_t(GetSysColor(COLOR_BTNTEXT)); }

}  // namespace

// The table is built once on first call and shared by reading and writing. Each row either names a
// field or gives a getter and setter pair. A default is either a fixed value or taken from the
// instance: BackOver and ForeOver default to the back and fore colours the instance holds at that
// moment, and their rows follow those colours' rows. MousePointer passes through std::int16_t, so
// only its low 16 bits are kept, sign-extended.
const SettingsTable<ctlAButton>& ctlAButton::settingsTable() {
  using Row = Setting<ctlAButton>;
  using Place = Row::Accessor;
  using B = ctlAButton;
  static const SettingsTable<ctlAButton> table{
      {kButtonType, &B::ButtonType_, std::int32_t(button::Style::Classic)},
      {kCaption, &B::Caption_, QString()},
      {kEnabled, &B::Enabled_, true},
      {kFont,
       Place{[](const B& b) -> StoredValue { return b.Font(); },
             [](B& b, const StoredValue& v) { b.UserControl::setFont(std::get<FontSpec>(v)); }},
       [](const B& b) -> StoredValue { return b.Font(); }},
      {kColorScheme, &B::ColorScheme_, std::int32_t(button::ColorScheme::System)},
      {kShowFocusRect, &B::ShowFocusRect_, true},
      {kBackColor, &B::BackColor_, [](const B&) -> StoredValue { return buttonFace(); }},
      {kBackOver, &B::BackOver_, [](const B& b) -> StoredValue { return std::int32_t(b.BackColor_); }},
      {kForeColor, &B::ForeColor_, [](const B&) -> StoredValue { return buttonText(); }},
      {kForeOver, &B::ForeOver_, [](const B& b) -> StoredValue { return std::int32_t(b.ForeColor_); }},
      {kMaskColor, &B::MaskColor_, std::int32_t(kDefaultMaskColor)},
      {kMousePointer,
       Place{[](const B& b) -> StoredValue { return std::int32_t(std::int16_t(b.MousePointer())); },
             [](B& b, const StoredValue& v) { b.UserControl::setMousePointer(std::get<std::int32_t>(v)); }},
       std::int32_t(vbDefault)},
      {kMouseIcon,
       Place{[](const B& b) -> StoredValue { return b.MouseIcon_; },
             [](B& b, const StoredValue& v) {
               // The icon is kept in MouseIcon_ as well as handed to the control, and the getter
               // reads that copy back.
               b.MouseIcon_ = std::get<HPICTURE>(v);
               b.UserControl::setMouseIcon(b.MouseIcon_);
             }},
       [](const B&) -> StoredValue { return HPICTURE(); }, Storage::WhenSet},
      {kPictureNormal, &B::PictureNormal_, [](const B&) -> StoredValue { return HPICTURE(); }, Storage::WhenSet},
      {kPictureOver, &B::PictureOver_, [](const B&) -> StoredValue { return HPICTURE(); }, Storage::WhenSet},
      {kUseMaskColor, &B::UseMaskColor_, true},
      {kSoftBevel, &B::SoftBevel_, false},
      {kPicturePosition, &B::PicturePosition_, std::int32_t(button::PicturePosition::Left)},
      {kUseGreyscale, &B::UseGreyscale_, false},
      {kSpecialEffect, &B::SpecialEffect_, std::int32_t(button::CaptionEffect::None)},
      {kHandPointer,
       Place{[](const B& b) -> StoredValue { return b.HandPointer_; },
             [](B& b, const StoredValue& v) {
               // Reading the setting changes the pointer but not whether the button paints.
               const bool wasRefreshing = b.RefreshEnabled_;
               b.setHandPointer(std::get<bool>(v));
               b.RefreshEnabled_ = wasRefreshing;
             }},
       false},
      {kCheckBoxBehaviour, &B::CheckBoxBehaviour_, false},
      {kValue, &B::value_, false},
      {kPathIcon, &B::PathIcon_, QString()},
      {kImagen,
       Place{[](const B& b) -> StoredValue { return b.Imagen(); },
             [](B& b, const StoredValue& v) {
               // An empty stream leaves the current image unchanged, and a failed load is ignored.
               // Unlike setImagen, this does no refresh, layout or notice; ReadProperties updates
               // the picture size afterwards.
               const QByteArray& bytes = std::get<QByteArray>(v);
               if (!bytes.isEmpty()) b.image_.LoadPicture_Stream(bytes);
             }},
       [](const B&) -> StoredValue { return QByteArray(); }},
      {kGradColor1, &B::GradColor1_, [](const B&) -> StoredValue { return buttonFace(); }},
      {kGradColor2, &B::GradColor2_, [](const B&) -> StoredValue { return buttonFace(); }},
      {kGradientDir, &B::GradientDir_, std::int32_t(button::GradientDirection::None)},
  };
  return table;
}

// Writes by walking the same table that ReadProperties reads.
void ctlAButton::WriteProperties(PropertyBag& bag) { writeSettings(settingsTable(), *this, bag); }

// Several rows fill fields or the image directly. So after reading, the window's enabled state,
// the cached picture size, the caption layout and the access key are brought into line with the
// values read.
void ctlAButton::ReadProperties(const PropertyBag& bag) {
  readSettings(settingsTable(), *this, bag);
  setWindowEnabled(Enabled_);
  UpdatePictureSize();
  LayoutCaption();
  UpdateAccessKey();
}
