// SPDX-License-Identifier: MIT
#pragma once
// The HSK level of a word, as a tag for the exported word list.
#include <QString>

#include <optional>

namespace Tavrel::history {

// The tag naming the word's HSK level ("HSK3"); nothing while the level is not known. No HSK
// word list ships with the suite yet, so every word has none for now.
std::optional<QString> hskLevelTag(const QString& word);

}  // namespace Tavrel::history
