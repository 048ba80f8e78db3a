// SPDX-License-Identifier: MIT
#include "dictionary/SuggestionTyping.h"

#include "dictionary/SearchPages.h"
#include "dictionary/suggest/PageSuggestions.h"
#include "platform/controls/SuggestionPopup.h"
#include "platform/forms/StoredForm.h"

#include <algorithm>

namespace Tavrel {
namespace {

// The English page's index in the order of kSearchControls.
constexpr int kEnglishPage = 2;

bool holdsLatinLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

}  // namespace

bool firstSuggestionIsCurrent(int pageIndex, const QString& query) {
  // On the other pages Latin letters are pinyin: page 1 with "ni" gives true, while page 2 never
  // does.
  return pageIndex != kEnglishPage && holdsLatinLetter(query);
}

QString describeSuggestions(int rowCount, int currentRow, const QString& currentText) {
  QString text = QStringLiteral("输入建议 %1 项").arg(rowCount);
  // currentRow is zero-based, and below zero only the count is read; 5 rows with row 0 "你" reads
  // "输入建议 5 项，第 1 项：你".
  if (currentRow >= 0) text += QStringLiteral("，第 %1 项：%2").arg(currentRow + 1).arg(currentText);
  return text;
}

void setUpSuggestionTyping(suggest::PageSuggestions& suggestions, const platform::StoredForm& form) {
  for (std::size_t i = 0; i < kSearchControls.size(); ++i) {
    platform::SuggestionPopup* popup = suggestions.popup(suggest::Page(i));
    auto* button = form.find<ctlAButton>(QString::fromLatin1(kSearchControls[i].button));
    // A page without a list is skipped, and its button keeps its handler as it is.
    if (!popup) continue;
    const int page = int(i);
    // The page index is captured by value, since i ends with the loop.
    popup->setTakesFirstRow([page](const QString& query) { return firstSuggestionIsCurrent(page, query); });
    popup->setDescribe(describeSuggestions);
    // However the page searches (Enter, its button, its access key), the list makes way for the
    // result.
    if (button && button->events.Click)
      button->events.Click = [popup, search = std::move(button->events.Click)] {
        popup->close();
        search();
      };
  }
}

}  // namespace Tavrel
