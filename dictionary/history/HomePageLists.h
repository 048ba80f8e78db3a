// SPDX-License-Identifier: MIT
#pragma once
// The home page with the learner's lists: the last look-ups, as links that run them again, and the
// word list, each word with a link that removes it, and links that export the list. They are
// written into the page when it is shown, after its own content, which stays as it is.
#include "dictionary/history/FoundWord.h"
#include "dictionary/history/LookupHistory.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tavrel::history {

// The scheme of the links the program answers itself.
inline constexpr QStringView kLinkScheme = u"tavrel";

// What a link of the home page asks for.
struct HomeLink {
  enum class Kind { LookUp, Remove, ExportAnki, ExportCsv, AllWords };
  Kind kind;
  Lookup lookup;  // LookUp
  QString word;   // Remove
};

QUrl lookUpLink(const Lookup& lookup);
QUrl removeLink(const QString& word);
// Nothing for a link that is not one of these.
std::optional<HomeLink> parseHomeLink(const QUrl& link);

// How many of the newest words the home page shows until the learner asks for all: a page of
// thousands of lines takes a good part of a second to lay out.
inline constexpr qsizetype kWordsShownFirst = 100;

// `page` (the home page's HTML) with the two lists before its closing body tag; `page` as it is
// when both lists are empty. The word list shows the newest words first, kWordsShownFirst of them
// with a link to all unless `allWords`.
QString homePageWithLists(const QString& page, const QList<Lookup>& recent, const QList<FoundWord>& words,
                          bool allWords = false);

}  // namespace Tavrel::history
