// SPDX-License-Identifier: MIT
#pragma once
// The text a pinyin voice of espeak-ng reads aloud for a word: its syllables in tone numbers
// ("yi2 ge4"), with the tone changes of 一 and 不 that speakers make and the lexicons do not
// write. The change of a third tone before another third tone is left to the voice, which makes
// it itself.
#include <QString>

namespace Tavrel::learning {

// The syllables of `reading` (tone-marked or tone-numbered pinyin, as the lexicons write it; of
// several readings separated by "/", the first) as letters and a tone digit each, "v" for ü and 5
// for the neutral tone, separated by blanks. `word` is the written word: when it has as many
// characters as the reading has syllables, 一 and 不 are found by their characters and change
// their tone as in speech (一个 yi2 ge4, 一天 yi4 tian1, 第一 di4 yi1, 不是 bu2 shi4). Empty when
// the reading holds no syllable.
QString spokenPinyin(const QString& word, const QString& reading);

}  // namespace Tavrel::learning
