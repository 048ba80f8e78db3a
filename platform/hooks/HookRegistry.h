// SPDX-License-Identifier: MIT
#pragma once
// The intercepted windows of every MessageHooks, by window. Private to the hooks.
#include <QMultiHash>

class QObject;
class QWidget;

namespace platform {

inline QMultiHash<const QWidget*, QObject*>& hookRegistry() {
  static QMultiHash<const QWidget*, QObject*> entries;
  return entries;
}

// Asks every interception of `window` for one pointer-leave message; false when there is none.
bool hookTrackLeave(QWidget* window);

}  // namespace platform
