// SPDX-License-Identifier: MIT
#include "dictionary/history/HskLevel.h"

namespace Tavrel::history {

std::optional<QString> hskLevelTag(const QString&) { return std::nullopt; }

}  // namespace Tavrel::history
