// SPDX-License-Identifier: MIT
#pragma once
// The stroke sequences the handwriting pad matches against, read from the card data
// ("Cards.lxd") for the characters of the character file. The common characters (of the first
// two levels of GB 2312, or with a weight in the frequency list) are offered by their sequence,
// most often written first; the others are only weighed when the recogniser offers them.
#include "dictionary/handwriting/StrokeSequences.h"

#include <QHash>
#include <QString>

#include <stop_token>

namespace Tavrel::handwriting {

// Empty where the card data is missing, or when `stop` asks to stop before the end.
StrokeSequences readStrokeSequences(const QString& cardFile, const QString& frequencyFile,
                                    const QHash<QChar, int>& characters, std::stop_token stop);

}  // namespace Tavrel::handwriting
