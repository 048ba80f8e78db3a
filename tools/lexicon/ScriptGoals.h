// SPDX-License-Identifier: MIT
#pragma once
// The goals of answering in both scripts, measured on the lexicon files against CC-CEDICT: a
// traditional key holds only its own senses, the commoner of merged traditional characters
// comes first, every reading keeps its main glosses, cross-references carry tone marks and
// traditional words have records of their own.
#include "Cedict.h"
#include "Unihan.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace lxdtool {

// Per character of "Base5.lxd", its explanation as the program reads it.
QHash<QString, QString> explanationTexts(const QString& path);

// The "[reading] glosses" lines of a rendering of "Base4.lxd" (lines split at "|" or CR LF,
// character references decoded) or of an explanation (lines split at CR LF).
struct GlossLine {
  QString reading;
  QString glosses;
};
QList<GlossLine> renderingLines(const QString& rendering);
QList<GlossLine> explanationLines(const QString& explanation);

// True when `gloss` (as displayedGloss() gives it, "|" read as "/") stands in `glosses` as a gloss
// of its own: after the start or "; ", before the end, ";" or ":".
bool holdsGloss(const QString& glosses, const QString& gloss);

struct ScriptGoal {
  int counted = 0;  // entries measured
  int missed = 0;   // of them, those that miss the goal
  QStringList examples;
  void miss(const QString& example);
};

// Traditional forms (of an entry whose simplified form differs) whose value in `values` holds a
// gloss that CC-CEDICT gives only under another traditional character of the same simplified form.
ScriptGoal checkTraditionalSenses(const QList<CedictEntry>& entries, const QHash<QString, QString>& values,
                                  bool explanations);

// The characters of the first level of the standard list (kTGH up to 3,500) whose first reading
// in Base4 merges entries of several traditional characters and whose first gloss comes from one
// that fewer CC-CEDICT words are written with (traditionalCharacterUse) than another.
ScriptGoal checkCommonSenseFirst(const UnihanTable& unihan, const QList<CedictEntry>& entries,
                                 const QHash<QString, QString>& renderings);

// The traditional forms of the first-level characters that lack, in Base4 or in Base5, a reading
// that CC-CEDICT gives them (compared without case).
ScriptGoal checkTraditionalReadings(const UnihanTable& unihan, const QList<CedictEntry>& entries,
                                    const QHash<QString, QString>& renderings,
                                    const QHash<QString, QString>& explanations);

// The readings of the first-level characters in Base4 that keep fewer glosses than min(2, the
// glosses CC-CEDICT gives the reading); a gloss counts when it stands whole, or its beginning cut
// short with "…".
ScriptGoal checkMainGlosses(const UnihanTable& unihan, const QList<Headword>& headwords,
                            const QHash<QString, QString>& renderings);

// Bracketed pinyin in the texts that still has tone digits where the code page has the marked
// vowels ("[he2 shang5]" for "[hé shang]").
int countToneDigitReferences(const QStringList& texts);

// CC-CEDICT words (two characters or more) whose traditional headword differs from the simplified
// one and fits a word record; missed when `words` (the words of Base2) lacks it.
ScriptGoal checkTraditionalWords(const QList<CedictEntry>& entries, const QSet<QString>& words);

// The kTGH level of the first-level characters, as a set.
QSet<QString> firstLevelCharacters(const UnihanTable& unihan);

}  // namespace lxdtool
