// SPDX-License-Identifier: MIT
#pragma once
// A control's stored settings declared once, as a table of key, place, default and storage.
// Reading and writing walk the table; a control names a setting in its change notice by the
// same key.
#include "platform/usercontrol/PropertyBag.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

enum class Storage {
  Always,         // written whatever it holds
  UnlessDefault,  // left out while it equals its default
  UnlessEmpty,    // left out while it is empty (a text whose missing value means something else)
  WhenSet,        // written only while it holds a picture
};

template <class Control>
struct Setting {
  // A value kept outside a plain member (the host's font or pointer, an image's bytes): how to
  // get it as stored and how to apply a stored value of the right type.
  struct Accessor {
    StoredValue (*get)(const Control&);
    void (*set)(Control&, const StoredValue&);
  };
  // A member written through its setter when read, so the setter's rules and notice apply.
  template <typename T>
  struct Via {
    T Control::*member;
    void (Control::*set)(std::conditional_t<std::is_scalar_v<T>, T, const T&>);
  };
  using Place = std::variant<int Control::*, bool Control::*, std::uint32_t Control::*, QString Control::*,
                             FontSpec Control::*, HPICTURE Control::*, Via<int>, Via<bool>, Via<std::uint32_t>,
                             Via<QString>, Via<FontSpec>, Accessor>;
  // The value a missing key stands for: a constant, or one computed from the settings read before.
  class Default {
   public:
    Default(std::int32_t value) : value_(value) {}
    Default(bool value) : value_(value) {}
    Default(QString value) : value_(std::move(value)) {}
    Default(FontSpec value) : value_(std::move(value)) {}
    template <typename F, typename = std::enable_if_t<std::is_convertible_v<F, StoredValue (*)(const Control&)>>>
    Default(F compute) : compute_(compute) {}
    StoredValue of(const Control& control) const { return compute_ ? compute_(control) : value_; }

   private:
    StoredValue value_;
    StoredValue (*compute_)(const Control&) = nullptr;
  };

  const char* key;
  Place place;
  Default fallback;
  Storage storage = Storage::Always;
};

template <class Control>
using SettingsTable = std::vector<Setting<Control>>;

namespace settings_detail {

// Colours (unsigned) are stored as 32-bit integers, as are whole numbers.
template <typename T>
StoredValue asStored(const T& value) {
  if constexpr (std::is_same_v<T, std::uint32_t> || std::is_same_v<T, int>)
    return std::int32_t(value);
  else
    return value;
}

template <typename T>
void fromStored(const StoredValue& value, T& field) {
  if constexpr (std::is_same_v<T, std::uint32_t> || std::is_same_v<T, int>)
    field = T(std::get<std::int32_t>(value));
  else
    field = std::get<T>(value);
}

template <typename P>
concept ThroughSetter = requires(P place) { place.set; place.member; };

template <class Control>
StoredValue valueOf(const Setting<Control>& setting, const Control& control) {
  return std::visit(
      [&control](const auto& place) -> StoredValue {
        using P = std::decay_t<decltype(place)>;
        if constexpr (std::is_same_v<P, typename Setting<Control>::Accessor>)
          return place.get(control);
        else if constexpr (ThroughSetter<P>)
          return asStored(control.*place.member);
        else
          return asStored(control.*place);
      },
      setting.place);
}

template <class Control>
void apply(const Setting<Control>& setting, Control& control, const StoredValue& value) {
  std::visit(
      [&control, &value](const auto& place) {
        using P = std::decay_t<decltype(place)>;
        if constexpr (std::is_same_v<P, typename Setting<Control>::Accessor>) {
          place.set(control, value);
        } else if constexpr (ThroughSetter<P>) {
          std::decay_t<decltype(control.*place.member)> field{};
          fromStored(value, field);
          (control.*place.set)(field);
        } else {
          fromStored(value, control.*place);
        }
      },
      setting.place);
}

}  // namespace settings_detail

// Reads one setting. A missing key takes its default; a value of another type than the default's
// is skipped, leaves the setting as it was and gives false.
template <class Control>
bool readSetting(const Setting<Control>& setting, Control& control, const PropertyBag& bag) {
  const StoredValue fallback = setting.fallback.of(control);
  const StoredValue* found = bag.find(QString::fromLatin1(setting.key));
  const StoredValue& value = found ? *found : fallback;
  if (value.index() != fallback.index()) return false;
  settings_detail::apply(setting, control, value);
  return true;
}

// The setting stored under `key`.
template <class Control>
const Setting<Control>& settingOf(const SettingsTable<Control>& table, const char* key) {
  for (const Setting<Control>& setting : table)
    if (std::strcmp(setting.key, key) == 0) return setting;
  throw std::logic_error(std::string("no stored setting ") + key);
}

// Reads every setting in table order.
template <class Control>
void readSettings(const SettingsTable<Control>& table, Control& control, const PropertyBag& bag) {
  for (const Setting<Control>& setting : table) readSetting(setting, control, bag);
}

// Reads the settings named in `order`, in that order, for a control whose setters depend on the
// order they run in.
template <class Control>
void readSettings(const SettingsTable<Control>& table, Control& control, const PropertyBag& bag,
                  std::initializer_list<const char*> order) {
  for (const char* key : order) readSetting(settingOf(table, key), control, bag);
}

// Reads the settings named in `order` until one fails; the ones after it are not read. False when
// one failed.
template <class Control>
bool readSettingsUntilOneFails(const SettingsTable<Control>& table, Control& control, const PropertyBag& bag,
                               std::initializer_list<const char*> order) {
  for (const char* key : order)
    if (!readSetting(settingOf(table, key), control, bag)) return false;
  return true;
}

// Writes one setting as its storage says.
template <class Control>
void writeSetting(const Setting<Control>& setting, const Control& control, PropertyBag& bag) {
  const StoredValue value = settings_detail::valueOf(setting, control);
  const QString key = QString::fromLatin1(setting.key);
  switch (setting.storage) {
    case Storage::Always: bag.set(key, value); break;
    case Storage::UnlessDefault:
      if (value == setting.fallback.of(control))
        bag.remove(key);
      else
        bag.set(key, value);
      break;
    case Storage::UnlessEmpty:
      if (value == StoredValue(QString()))
        bag.remove(key);
      else
        bag.set(key, value);
      break;
    case Storage::WhenSet:
      if (const HPICTURE* picture = std::get_if<HPICTURE>(&value); picture && *picture) bag.set(key, value);
      break;
  }
}

// Writes every setting in table order.
template <class Control>
void writeSettings(const SettingsTable<Control>& table, const Control& control, PropertyBag& bag) {
  for (const Setting<Control>& setting : table) writeSetting(setting, control, bag);
}

}  // namespace platform
