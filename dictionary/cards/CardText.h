// SPDX-License-Identifier: MIT
#pragma once
// The texts of the character card, made from what the card data and the character file say.
#include "dictionary/cards/CardFile.h"
#include "dictionary/suggest/Commonness.h"

#include <QString>

namespace Tavrel::cards {

// A stroke sequence "hszpn" named stroke by stroke: "横、竖、折、撇、点".
QString strokeNames(const QString& order);

// The stroke order as text: one line, or a Mainland and a Taiwan line where they differ; empty
// without a sequence.
QString orderText(const CardEntry& entry);

// The readings of the character file's pinyin field ("yī,yí,yì"), as the card shows them.
QString readingsText(const QString& pinyinField);

// The character's level in GB 2312, and its number among the 3,500 common characters.
QString levelText(suggest::CharacterLevel level, int commonRank);

// Where the sources disagree on the stroke count: the counts each gives; empty where they agree.
QString disagreementText(const CardEntry& entry);

// The common words, one a line: "永远　yǒng yuǎn".
QString wordsText(const QList<CardWord>& words);

}  // namespace Tavrel::cards
