// SPDX-License-Identifier: MIT
#pragma once
// How the suggestion lists under the look-up boxes meet the keyboard: on the three Chinese pages
// Latin letters are pinyin, so the first suggestion is current as soon as the list opens and
// Enter takes it, while Chinese text is looked up as typed; on the English page the typed word
// is looked up unless the user moved into the list. A list closes whenever its page searches,
// and tells a screen reader how many rows it holds and which one is current.
#include <QString>

namespace platform {
class StoredForm;
}

namespace Tavrel {

namespace suggest {
class PageSuggestions;
}

// Whether Enter takes the first suggestion for what was typed on the page `pageIndex` (in the
// order of kSearchControls).
bool firstSuggestionIsCurrent(int pageIndex, const QString& query);

// What a screen reader hears of an open list.
QString describeSuggestions(int rowCount, int currentRow, const QString& currentText);

// Applies the rules above to the lists of `suggestions`, whose boxes and buttons `form` holds.
void setUpSuggestionTyping(suggest::PageSuggestions& suggestions, const platform::StoredForm& form);

}  // namespace Tavrel
