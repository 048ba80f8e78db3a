// SPDX-License-Identifier: MIT
#pragma once
// The result pages of the English and Chinese-to-English look-ups: HTML files in the private
// temporary folder, one per word, named after the word.
#include <QString>

namespace Tavrel {

// The file name for a word's page: the word itself, except that "%", path separators, the
// characters a file name cannot hold (control characters and \ / : * ? " < > |) and the whole
// names "." and ".." are written as "%" and two hex digits. The name is therefore always one
// file inside the folder, and different words never share a name.
QString resultPageName(const QString& word);

// `text` with &, <, >, " and ' written as HTML entities, to place a user's text into a page.
QString escapeHtml(const QString& text);

// Writes `page` followed by CR LF, in the code page, to the word's file in the temporary folder,
// creating or emptying it. Returns the file's full path, written or not (a failed write leaves
// whatever the pane shows for a missing page); empty when there is no temporary folder, in which
// case nothing is written.
QString writeResultPage(const QString& word, const QString& page);

}  // namespace Tavrel
