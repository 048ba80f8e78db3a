// SPDX-License-Identifier: MIT
#pragma once
// A window as its form file describes it: caption, size and font, and its controls with their
// kinds, places in twips (15 twips a pixel) and stored settings.
//
// {"name": "frmDemo", "caption": "...", "width": 6000, "height": 3000,
//  "font": {"name": "黑体", "size": 9, "charset": 134}, "backColor": 16777215,
//  "controls": [{"name": "cmdOk", "kind": "ctlAButton", "left": 120, "top": 120, "width": 1575,
//                "height": 375, "default": true, "settings": {"BTYPE": 8, ...}}]}
//
// A control may carry "index" (a member of an indexed group), "container" (the name of the
// control it is placed on), "default" and "cancel" (Enter and Escape press it).
#include "platform/drawing/GdiObjects.h"
#include "platform/drawing/SystemColors.h"
#include "platform/usercontrol/PropertyBag.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform {

struct ControlDescription {
  QString name;
  QString kind;
  int index = -1;
  QString container;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool isDefault = false;
  bool isCancel = false;
  PropertyBag settings;
};

struct FormDescription {
  QString name;
  QString caption;
  int width = 0;
  int height = 0;
  FontSpec font;
  OLE_COLOR backColor = systemColorRef(COLOR_BTNFACE);
  std::vector<ControlDescription> controls;
};

// nullptr-like empty result with the reason in `error` when the text is not a form description.
std::optional<FormDescription> parseFormDescription(const QByteArray& json, QString* error = nullptr);
std::optional<FormDescription> loadFormDescription(const QString& path, QString* error = nullptr);
QByteArray formDescriptionToJson(const FormDescription& form);

}  // namespace platform
