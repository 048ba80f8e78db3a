// SPDX-License-Identifier: MIT
#pragma once
// Where the main window opens character cards: a row of the character list (double-click, Enter,
// and its context menu) and the Chinese-to-English page (the context menus of its box and of its
// result, one entry for each character of the looked-up text).
#include "platform/forms/StoredForm.h"

namespace Tavrel {

class CharacterCards;

void wireCharacterCards(const platform::StoredForm& mainForm, CharacterCards& cards);

}  // namespace Tavrel
