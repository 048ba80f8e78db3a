// SPDX-License-Identifier: MIT
#pragma once
// One tab of the strip and the strip's enumerations.
#include "platform/drawing/GdiTypes.h"
#include "platform/drawing/Picture.h"

#include <QString>

#include <cstdint>

namespace tabstrip {

enum TabStyles { TabbedDialog = 0, PropertyPages = 1 };
enum PictureAlignment {
  PictureAtLeftEdge = 0,
  PictureAtRightEdge = 1,
  PictureBeforeCaption = 2,
  PictureAfterCaption = 3
};
enum PictureSizes { SmallIcon = 0, LargeIcon = 1 };

// How a tab's close box is drawn.
enum class BoxLook { Normal = 0, Hot = 1, PressedOrDisabled = 2 };
// The tab argument of DrawControlBox that draws every tab's box in its own look.
constexpr int kEveryTab = -1;

struct TabInfo {
  QString CaptionText;
  bool IsEnabled = true;
  std::int32_t AccessKey = 0;  // upper-case character code, 0 for none
  platform::HPICTURE Picture;
  platform::RECT TabRect;      // pixels, from the last drawing of the tabs
  platform::RECT BoxRect;      // the tab's close box, likewise
};

// The caption a new tab gets ("Tab 0") and the one a stored tab falls back to ("Tab0").
inline QString newTabCaption(int index) { return QStringLiteral("Tab %1").arg(index); }
inline QString storedTabCaption(int index) { return QStringLiteral("Tab%1").arg(index); }

}  // namespace tabstrip
