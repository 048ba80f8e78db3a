// SPDX-License-Identifier: MIT
#pragma once
// A look-up asked for from outside the window: text on the command line (`tavrel 词`,
// `tavrel --lookup 词`) or the text selected in another program (`tavrel --selection`). A second
// start hands it on to the running dictionary as a message; what arrives is untrusted text and
// goes through the same checks as typed text.
#include <QString>
#include <QStringList>

namespace Tavrel {

struct LookupRequest {
  enum class Kind { None, Text, Selection };
  Kind kind = Kind::None;
  QString text;  // for Text: as given, checked by the page's look-up like typed text

  bool operator==(const LookupRequest&) const = default;
};

// The request in the program's arguments (what is left after Qt took its own options):
// "--selection", "--lookup TEXT" or "--lookup=TEXT", or else the words that are not options,
// joined by blanks ("--" makes every argument after it a word). The last of them wins; other
// options are ignored.
LookupRequest lookupRequestFrom(const QStringList& arguments);

// Whether `arguments`, as the program got them before the window system took its own options,
// hold only what lookupRequestFrom reads: then they need no window system to be understood.
bool holdsOnlyLookupOptions(const QStringList& arguments);

// The request as a message between instances, and back; a message that is not one gives None.
QString messageFor(const LookupRequest& request);
LookupRequest requestFromMessage(const QString& message);

// The page that looks a text up: Latin letters without Chinese go to the English page, anything
// else to the Chinese-to-English page (which takes both scripts).
enum class LookupPage { English, ChineseEnglish };
LookupPage pageFor(const QString& text);

// The query of a selection: the primary selection, else the clipboard, without blanks and line
// breaks around it and cut to its first line.
QString selectionQuery(const QString& primary, const QString& clipboard);

}  // namespace Tavrel
