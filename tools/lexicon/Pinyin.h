// SPDX-License-Identifier: MIT
#pragma once
// Pinyin written with tone numbers ("lu:4 xing2", "nv3", "r5") turned into tone marks.
#include <QString>

namespace lxdtool {

// Each syllable that ends in a tone digit 1 to 5 gets its mark ("ai4" gives "ài"; 5 is the
// neutral tone and gets none); "u:" and "v" become "ü". Other tokens (letters, punctuation)
// are kept as they are. Syllables stay separated by their blanks.
QString pinyinWithToneMarks(QStringView numbered);

// Every "[...]" in a gloss that holds numbered pinyin gets tone marks: "see 說|说[shuo1]" gives
// "see 說|说[shuō]".
QString markPinyinInBrackets(const QString& gloss);

}  // namespace lxdtool
