// SPDX-License-Identifier: MIT
#pragma once
// The dictionary's string table: every text its window and look-ups show, by number.
#include <QString>

namespace Tavrel {

// The text of string `id` (101 to 150); an empty text for any other number.
QString LoadResString(int id);

}  // namespace Tavrel
