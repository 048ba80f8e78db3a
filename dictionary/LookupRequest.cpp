// SPDX-License-Identifier: MIT
#include "dictionary/LookupRequest.h"

#include <algorithm>

namespace Tavrel {
namespace {

const QString kLookupOption = QStringLiteral("--lookup");
const QString kSelectionOption = QStringLiteral("--selection");
// Messages between instances: a text message carries the text after this prefix, while the
// selection message is exactly the next string.
const QString kTextMessage = QStringLiteral("lookup:");
const QString kSelectionMessage = QStringLiteral("selection");

// Only ASCII letters count, so accented Latin letters do not make text English.
bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Han characters, the punctuation and symbols of the CJK blocks and everything after them
// (surrogates of characters beyond the basic plane included): text for the Chinese page.
bool isChinese(QChar c) { return c.unicode() >= 0x2E80; }

// Blanks and line breaks around a line: spaces, tabs, carriage returns and the ideographic space.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000'; }

// Two indices close in from both ends; an all-blank text gives an empty string once first meets
// end.
QString trimBlanks(const QString& text) {
  qsizetype first = 0, end = text.size();
  while (first < end && isBlank(text[first])) ++first;
  while (end > first && isBlank(text[end - 1])) --end;
  return text.mid(first, end - first);
}

}  // namespace

LookupRequest lookupRequestFrom(const QStringList& arguments) {
  LookupRequest request;
  QStringList words;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A lone "-" and everything after "--" are words. Each word rebuilds the request from all
    // words so far, e.g. "big", "cat" gives Text "big cat".
    if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
      words.append(argument);
      request = {LookupRequest::Kind::Text, words.join(u' ')};
    } else if (argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (argument == kSelectionOption) {
      // An option drops the words before it, so "a --selection b" goes Text "a", then Selection,
      // then Text "b".
      words.clear();
      request = {LookupRequest::Kind::Selection, {}};
    } else if (argument == kLookupOption) {
      words.clear();
      // The next argument is consumed even if it starts with "-"; a trailing "--lookup" gives Text
      // with an empty string.
      request = {LookupRequest::Kind::Text, i + 1 < arguments.size() ? arguments[++i] : QString()};
    } else if (argument.startsWith(kLookupOption + u'=')) {
      words.clear();
      request = {LookupRequest::Kind::Text, argument.mid(kLookupOption.size() + 1)};
    }
  }
  return request;
}

bool holdsOnlyLookupOptions(const QStringList& arguments) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // After "--" every argument is a word, so the rest need no check.
    if (argument == QLatin1String("--")) return true;
    // The value after "--lookup" is skipped, as lookupRequestFrom consumes it; any other unknown
    // option returns false.
    if (argument == kLookupOption)
      ++i;
    else if (argument.startsWith(u'-') && argument != QLatin1String("-") && argument != kSelectionOption &&
             !argument.startsWith(kLookupOption + u'='))
      return false;
  }
  return true;
}

QString messageFor(const LookupRequest& request) {
  switch (request.kind) {
    case LookupRequest::Kind::Text: return kTextMessage + request.text;
    case LookupRequest::Kind::Selection: return kSelectionMessage;
    // None has no message and falls through to an empty string.
    case LookupRequest::Kind::None: break;
  }
  return {};
}

LookupRequest requestFromMessage(const QString& message) {
  // A text message may carry an empty text: "lookup:" gives Text "".
  if (message.startsWith(kTextMessage)) return {LookupRequest::Kind::Text, message.mid(kTextMessage.size())};
  if (message == kSelectionMessage) return {LookupRequest::Kind::Selection, {}};
  return {};
}

LookupPage pageFor(const QString& text) {
  // Mixed text like "apple 苹果" goes to ChineseEnglish, and so does text with neither script, such
  // as digits.
  const bool latin = std::any_of(text.begin(), text.end(), isLatinLetter);
  const bool chinese = std::any_of(text.begin(), text.end(), isChinese);
  return latin && !chinese ? LookupPage::English : LookupPage::ChineseEnglish;
}

QString selectionQuery(const QString& primary, const QString& clipboard) {
  QString text = trimBlanks(primary);
  if (text.isEmpty()) text = trimBlanks(clipboard);
  // The line ends at whichever of LF or CR comes first, or at the end when there is neither:
  // "cat\r\ndog" is cut at index 3 to "cat", then trimmed again.
  const qsizetype lineEnd = std::min(text.indexOf(u'\n') < 0 ? text.size() : text.indexOf(u'\n'),
                                     text.indexOf(u'\r') < 0 ? text.size() : text.indexOf(u'\r'));
  return trimBlanks(text.left(lineEnd));
}

}  // namespace Tavrel
