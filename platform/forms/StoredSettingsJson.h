// SPDX-License-Identifier: MIT
#pragma once
// Stored settings in a form file. Each key maps to a JSON value: a number (32-bit integer), true
// or false, a string (text), or an object with one member: {"font": {...}}, {"bytes": base64} or
// {"picture": base64 of an image file}.
#include "platform/usercontrol/PropertyBag.h"

#include <QJsonObject>

namespace platform {

// Values that cannot be read are left out and named in `problems`, when given.
PropertyBag settingsFromJson(const QJsonObject& json, QStringList* problems = nullptr);
QJsonObject settingsToJson(const PropertyBag& bag);

FontSpec fontFromJson(const QJsonObject& json);
QJsonObject fontToJson(const FontSpec& font);

}  // namespace platform
