// SPDX-License-Identifier: MIT
#include "FormDescription.h"

#include "StoredSettingsJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace platform {
namespace {

// Sets the reason only when a slot was given, and returns false so callers can write `return
// fail(...)`.
bool fail(QString* error, const QString& reason) {
  if (error) *error = reason;
  return false;
}

// Name and kind are required. A missing index becomes -1, meaning no group, missing numbers become
// 0, and missing flags become false.
bool readControl(const QJsonObject& json, ControlDescription& out, QString* error) {
  out.name = json.value(QLatin1String("name")).toString();
  out.kind = json.value(QLatin1String("kind")).toString();
  if (out.name.isEmpty() || out.kind.isEmpty()) return fail(error, QStringLiteral("a control without name or kind"));
  out.index = json.value(QLatin1String("index")).toInt(-1);
  out.container = json.value(QLatin1String("container")).toString();
  out.left = json.value(QLatin1String("left")).toInt();
  out.top = json.value(QLatin1String("top")).toInt();
  out.width = json.value(QLatin1String("width")).toInt();
  out.height = json.value(QLatin1String("height")).toInt();
  out.isDefault = json.value(QLatin1String("default")).toBool();
  out.isCancel = json.value(QLatin1String("cancel")).toBool();
  QStringList problems;
  // Keys of unreadable settings are collected; any one of them rejects the control, and so the
  // whole form.
  out.settings = settingsFromJson(json.value(QLatin1String("settings")).toObject(), &problems);
  if (!problems.isEmpty())
    return fail(error, QStringLiteral("%1: unreadable settings %2").arg(out.name, problems.join(QLatin1String(", "))));
  return true;
}

}  // namespace

std::optional<FormDescription> parseFormDescription(const QByteArray& json, QString* error) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (!document.isObject()) {
    fail(error, parseError.errorString());
    return std::nullopt;
  }
  const QJsonObject root = document.object();
  FormDescription form;
  form.name = root.value(QLatin1String("name")).toString();
  form.caption = root.value(QLatin1String("caption")).toString();
  form.width = root.value(QLatin1String("width")).toInt();
  form.height = root.value(QLatin1String("height")).toInt();
  // The font is replaced only when "font" is an object; otherwise FontSpec's defaults stay.
  if (root.value(QLatin1String("font")).isObject()) form.font = fontFromJson(root.value(QLatin1String("font")).toObject());
  // toInteger keeps unsigned 32-bit values such as 0x8000000F (2147483663), which toInt could not.
  // A missing value keeps the button-face system reference.
  form.backColor = OLE_COLOR(root.value(QLatin1String("backColor")).toInteger(form.backColor));
  // A missing or non-array "controls" gives no controls. A non-object entry reads as an empty
  // object and fails the name check.
  for (const QJsonValue& value : root.value(QLatin1String("controls")).toArray()) {
    ControlDescription control;
    // The first bad control ends parsing with its reason; no partial form is returned.
    if (!readControl(value.toObject(), control, error)) return std::nullopt;
    form.controls.push_back(std::move(control));
  }
  return form;
}

std::optional<FormDescription> loadFormDescription(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    fail(error, file.errorString());
    return std::nullopt;
  }
  return parseFormDescription(file.readAll(), error);
}

// Optional fields are written only when they differ from readControl's defaults, so reading the
// output back gives the same values.
QByteArray formDescriptionToJson(const FormDescription& form) {
  QJsonArray controls;
  for (const ControlDescription& c : form.controls) {
    QJsonObject json{{QStringLiteral("name"), c.name},  {QStringLiteral("kind"), c.kind},
                     {QStringLiteral("left"), c.left},  {QStringLiteral("top"), c.top},
                     {QStringLiteral("width"), c.width}, {QStringLiteral("height"), c.height},
                     {QStringLiteral("settings"), settingsToJson(c.settings)}};
    if (c.index >= 0) json.insert(QStringLiteral("index"), c.index);
    if (!c.container.isEmpty()) json.insert(QStringLiteral("container"), c.container);
    if (c.isDefault) json.insert(QStringLiteral("default"), true);
    if (c.isCancel) json.insert(QStringLiteral("cancel"), true);
    controls.append(json);
  }
  const QJsonObject root{{QStringLiteral("name"), form.name},       {QStringLiteral("caption"), form.caption},
                         {QStringLiteral("width"), form.width},     {QStringLiteral("height"), form.height},
                         {QStringLiteral("font"), fontToJson(form.font)},
                         {QStringLiteral("backColor"), qint64(form.backColor)},
                         {QStringLiteral("controls"), controls}};
  return QJsonDocument(root).toJson();
}

}  // namespace platform
