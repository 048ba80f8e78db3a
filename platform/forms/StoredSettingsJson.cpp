// SPDX-License-Identifier: MIT
#include "StoredSettingsJson.h"

#include "PictureBytes.h"

#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <limits>

namespace platform {
namespace {

std::optional<StoredValue> valueFromJson(const QJsonValue& json) {
  switch (json.type()) {
    case QJsonValue::Bool:
      return StoredValue(json.toBool());
    case QJsonValue::String:
      return StoredValue(json.toString());
    case QJsonValue::Double: {
      const double number = json.toDouble();
      // Only whole numbers within int32 are accepted; 2.5 and 3000000000 both fail.
      if (number != std::floor(number) || number < std::numeric_limits<std::int32_t>::min() ||
          number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      return StoredValue(std::int32_t(number));
    }
    case QJsonValue::Object: {
      const QJsonObject object = json.toObject();
      // The wrapped forms are single-key objects: "font", "bytes" or "picture".
      if (object.size() != 1) return std::nullopt;
      if (object.contains(QLatin1String("font")) && object.value(QLatin1String("font")).isObject())
        return StoredValue(fontFromJson(object.value(QLatin1String("font")).toObject()));
      // The only member's value is read as text.
      const QByteArray base64 =
          object.begin().value().toString().toLatin1();  // both remaining kinds hold base64 text
      // Decoding is strict, so malformed base64 fails instead of partly decoding.
      auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
      // The value must also be a JSON string, since a non-string reads as empty text.
      if (!decoded || !object.begin().value().isString()) return std::nullopt;
      // A key other than these two, including "font" with a non-object value, ends in failure.
      if (object.contains(QLatin1String("bytes"))) return StoredValue(*decoded);
      if (object.contains(QLatin1String("picture"))) {
        HPICTURE picture = pictureFromBytes(*decoded);
        if (picture) return StoredValue(picture);
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// Plain JSON values for numbers, flags and text; single-key objects for the other kinds, matching
// valueFromJson.
struct ToJson {
  QJsonValue operator()(std::int32_t v) const { return v; }
  QJsonValue operator()(bool v) const { return v; }
  QJsonValue operator()(const QString& v) const { return v; }
  QJsonValue operator()(const QByteArray& v) const {
    return QJsonObject{{QStringLiteral("bytes"), QString::fromLatin1(v.toBase64())}};
  }
  QJsonValue operator()(const FontSpec& v) const { return QJsonObject{{QStringLiteral("font"), fontToJson(v)}}; }
  QJsonValue operator()(const HPICTURE& v) const {
    const QByteArray bytes = pictureToBytes(v);
    // An unwritable picture gives Undefined, which settingsToJson drops, so that setting is left
    // out of the saved form.
    if (bytes.isEmpty()) return QJsonValue(QJsonValue::Undefined);
    return QJsonObject{{QStringLiteral("picture"), QString::fromLatin1(bytes.toBase64())}};
  }
};

}  // namespace

PropertyBag settingsFromJson(const QJsonObject& json, QStringList* problems) {
  PropertyBag bag;
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Each unreadable key is named in problems while the rest are still read.
    if (auto value = valueFromJson(it.value()))
      bag.set(it.key(), std::move(*value));
    else if (problems)
      problems->append(it.key());
  }
  return bag;
}

QJsonObject settingsToJson(const PropertyBag& bag) {
  QJsonObject json;
  for (const QString& key : bag.keys()) {
    const QJsonValue value = std::visit(ToJson{}, *bag.find(key));
    if (!value.isUndefined()) json.insert(key, value);
  }
  return json;
}

// A missing name, size or charset keeps FontSpec's defaults; missing flags become false and a
// missing weight 0.
FontSpec fontFromJson(const QJsonObject& json) {
  FontSpec font;
  font.name = json.value(QLatin1String("name")).toString(font.name);
  font.size = json.value(QLatin1String("size")).toDouble(font.size);
  font.bold = json.value(QLatin1String("bold")).toBool(false);
  font.italic = json.value(QLatin1String("italic")).toBool(false);
  font.underline = json.value(QLatin1String("underline")).toBool(false);
  font.strikethrough = json.value(QLatin1String("strikethrough")).toBool(false);
  font.charset = json.value(QLatin1String("charset")).toInt(font.charset);
  font.weight = json.value(QLatin1String("weight")).toInt(0);
  return font;
}

// Name, size and charset are always written; flags only when set, and weight only when positive.
QJsonObject fontToJson(const FontSpec& font) {
  QJsonObject json{{QStringLiteral("name"), font.name}, {QStringLiteral("size"), font.size},
                   {QStringLiteral("charset"), font.charset}};
  if (font.bold) json.insert(QStringLiteral("bold"), true);
  if (font.italic) json.insert(QStringLiteral("italic"), true);
  if (font.underline) json.insert(QStringLiteral("underline"), true);
  if (font.strikethrough) json.insert(QStringLiteral("strikethrough"), true);
  if (font.weight > 0) json.insert(QStringLiteral("weight"), font.weight);
  return json;
}

}  // namespace platform
