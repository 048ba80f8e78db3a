// SPDX-License-Identifier: MIT
#include "EnglishLexicon.h"

#include "EnglishPhonetic.h"
#include "RecordText.h"

#include <algorithm>
#include <limits>

#include <QRegularExpression>
#include <QSet>

namespace lxdtool {
namespace {

using Tavrel::lexicon::EnglishRecord;

// Splits on CRLF, CR or LF, trims each line and drops any line that is blank after trimming, so
// text with no visible content gives an empty list.
QStringList nonEmptyLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  return lines;
}

// Gives the Chinese name for each kind that WordForm documents; any other kind gives an empty
// string, which formNote would join as an empty name.
QString kindName(char kind) {
  switch (kind) {
    case 'p': return QStringLiteral("过去式");
    case 'd': return QStringLiteral("过去分词");
    case 'i': return QStringLiteral("现在分词");
    case '3': return QStringLiteral("第三人称单数");
    case 's': return QStringLiteral("复数");
    case 'r': return QStringLiteral("比较级");
    case 't': return QStringLiteral("最高级");
    default: return {};
  }
}

// The words a form belongs to, each with the kinds of the form, the most common word first.
struct FormOf {
  // Position in the entries list that was given to indexForms, so it only means something
  // alongside that same list.
  qsizetype entry;
  QList<char> kinds;
};
using FormIndex = QHash<QString, QList<FormOf>>;  // by the form in lower case

// Maps each form, in lower case, to the usable words that list it, with each kind recorded once
// per word, and then orders each word list by frequency rank.
FormIndex indexForms(const QList<EnglishEntry>& entries) {
  FormIndex index;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (!isUsableEnglishWord(entries[i].word)) continue;
    for (const WordForm& f : entries[i].forms) {
      QList<FormOf>& owners = index[f.form.toLower()];
      // Each entry's forms are walked in one pass, so an owner added by the current entry can only
      // be the last one, and checking back() is enough to give each word a single FormOf per form.
      if (owners.isEmpty() || owners.back().entry != i) owners.append(FormOf{i, {}});
      if (!owners.back().kinds.contains(f.kind)) owners.back().kinds << f.kind;
    }
  }
  // An unranked word (rank 0) counts as the largest int, so it sorts after every ranked word.
  const auto rank = [&](const FormOf& owner) {
    const int r = entries[owner.entry].rank;
    return r > 0 ? r : std::numeric_limits<int>::max();
  };
  // The sort is stable, so words of equal rank keep the database's order.
  for (QList<FormOf>& owners : index)
    std::stable_sort(owners.begin(), owners.end(), [&](const FormOf& a, const FormOf& b) { return rank(a) < rank(b); });
  return index;
}

// Gives one escaped note per owning word, joined by backslashes, the same separator
// translationText puts between lines.
QString notes(const QString& form, const QList<FormOf>& owners, const QList<EnglishEntry>& entries) {
  QStringList lines;
  for (const FormOf& owner : owners) lines << escapeHtml(formNote(form, entries[owner.entry].word, owner.kinds));
  return lines.join(u'\\');
}

// Definition lines are joined with CRLF, and escaping comes after the join.
QString definitionText(const QString& definition) {
  return escapeHtml(nonEmptyLines(definition).join(QStringLiteral("\r\n")));
}

// One record of the file: a word of the list (`entry`) or a form that only points to its words.
struct RecordPlan {
  // The record's headword, spelled as in the entry or in formsWithoutEntry.
  QString word;
  // The entry's own phonetic, or for a form record the formPhonetics value looked up by the form
  // as spelled.
  QString sourcePhonetic;
  const EnglishEntry* entry = nullptr;
  // The words this record's word is a form of, most common first; it is empty for a word that is
  // no other word's form.
  QList<FormOf> owners;
};

struct RecordPlans {
  QList<RecordPlan> records;
  // skipped counts entries whose word fails isUsableEnglishWord, and unusableForms counts such
  // forms from formsWithoutEntry.
  int skipped = 0;
  int unusableForms = 0;
};

// The records in file order: the usable words, then their forms that are no word of the list.
RecordPlans planRecords(const QList<EnglishEntry>& entries, const FormIndex& forms,
                        const QHash<QString, QString>& formPhonetics) {
  // `written` holds the lower-cased words already planned, so no spelling gets a second record
  // when it differs only in case.
  RecordPlans plans;
  QSet<QString> written;
  for (const EnglishEntry& e : entries) {
    if (!isUsableEnglishWord(e.word)) {
      ++plans.skipped;
      continue;
    }
    // Owners are looked up in lower case, so a word that is also another word's form (for example
    // "saw" of "see") gets its notes. The entry pointer refers into `entries` and stays valid only
    // while that list lives.
    plans.records.append({e.word, e.phonetic, &e, forms.value(e.word.toLower())});
    written.insert(e.word.toLower());
  }
  for (const QString& form : formsWithoutEntry(entries)) {
    if (!isUsableEnglishWord(form)) {
      ++plans.unusableForms;
      continue;
    }
    if (written.contains(form.toLower())) continue;
    plans.records.append({form, formPhonetics.value(form), nullptr, forms.value(form.toLower())});
    written.insert(form.toLower());
  }
  return plans;
}

// A record's pronunciations and whether they are the source's own.
struct Transcription {
  QStringList pronunciations;
  bool generated = false;
};

// The source's transcription; without one, those derived from the words the record is a form of.
Transcription knownTranscription(const RecordPlan& plan, const QList<EnglishEntry>& entries) {
  // A source transcription that yields any pronunciation is used as it is, with generated left
  // false.
  Transcription t{ipaPronunciations(plan.sourcePhonetic), false};
  if (!t.pronunciations.isEmpty()) return t;
  t.generated = true;
  // Without one, pronunciations are derived from every owner whose phonetic gives exactly one
  // pronunciation, one per kind, with duplicates dropped. generated stays true even when nothing
  // is derived, and callers tell the two cases apart by emptiness.
  for (const FormOf& owner : plan.owners) {
    const EnglishEntry& word = entries[owner.entry];
    const QStringList wordIpa = ipaPronunciations(word.phonetic);
    if (wordIpa.size() != 1) continue;
    for (char kind : owner.kinds) {
      const QString derived = derivedPhonetic(word.word, wordIpa.first(), plan.word, kind);
      if (!derived.isEmpty() && !t.pronunciations.contains(derived)) t.pronunciations << derived;
    }
  }
  return t;
}

// The transcription as the page shows it: whole pronunciations that fit the field, then the mark
// of a generated one.
QString phoneticHtml(const Transcription& t, TranscriptionStats& stats) {
  // While the encoded page text is larger than the Text2 field, the last pronunciation is dropped;
  // once only one is left, that one loses a character per pass. Measuring passes nullptr, so only
  // the final call adds to the stats.
  QStringList kept = t.pronunciations;
  const QString mark = t.generated && !kept.isEmpty() ? QString::fromUtf16(kGeneratedMark) : QString();
  auto html = [&](TranscriptionStats* s) { return htmlText(escapeHtml(kept.join(QStringLiteral(", ")) + mark), s); };
  while (codePageSize(html(nullptr)) > EnglishRecord::Text2.size) {
    if (kept.size() > 1) kept.removeLast();
    else kept.first().chop(1);
  }
  return html(&stats);
}

// The texts of a form of several words: each word's note and translation, and each word's
// definition under its name, every word given an equal share of the field.
QString ownersText3(const QString& form, const QList<FormOf>& owners, const QList<EnglishEntry>& entries,
                    TranscriptionStats& stats) {
  QStringList blocks;
  // With three owners, each block may take a third of the field less one byte, which leaves room
  // for the two backslashes that join the blocks. recordTexts calls this only when there are
  // several owners.
  const int share = EnglishRecord::Text3.size / int(owners.size()) - 1;
  for (const FormOf& owner : owners) {
    const EnglishEntry& word = entries[owner.entry];
    const QString block = escapeHtml(formNote(form, word.word, owner.kinds)) + u'\\' + translationText(word.translation);
    blocks << fitToBytes(htmlText(block, &stats), share, u"\\");
  }
  return blocks.join(u'\\');
}

QString ownersText4(const QList<FormOf>& owners, const QList<EnglishEntry>& entries, TranscriptionStats& stats) {
  QStringList blocks;
  // Two bytes per share are held back for the CRLF joiner. A word with no definition adds no
  // block, but the share is still computed from all owners.
  const int share = EnglishRecord::Text4.size / int(owners.size()) - 2;
  for (const FormOf& owner : owners) {
    const EnglishEntry& word = entries[owner.entry];
    if (nonEmptyLines(word.definition).isEmpty()) continue;
    const QString block = escapeHtml(word.word) + QStringLiteral(":\r\n") + definitionText(word.definition);
    blocks << fitToBytes(htmlText(block, &stats), share, u";\n");
  }
  return blocks.join(QStringLiteral("\r\n"));
}

// The record's translation and definition, in HTML.
std::pair<QString, QString> recordTexts(const RecordPlan& plan, const QList<EnglishEntry>& entries,
                                        TranscriptionStats& stats) {
  // A form record always has at least one owner, because formsWithoutEntry and indexForms both
  // draw on the forms of usable words. So when there is a single owner, the first owner below
  // exists.
  if (plan.owners.size() > 1 && !plan.entry)
    return {ownersText3(plan.word, plan.owners, entries, stats), ownersText4(plan.owners, entries, stats)};
  const EnglishEntry& word = plan.entry ? *plan.entry : entries[plan.owners.first().entry];
  QString text3 = translationText(word.translation);
  // A form, or a word that is also a form of another word, says so first ("saw: see 的过去式").
  if (!plan.owners.isEmpty()) text3 = notes(plan.word, plan.owners, entries) + u'\\' + text3;
  return {htmlText(text3, &stats), htmlText(definitionText(word.definition), &stats)};
}

// Fills an empty record of kSize field by field; Text3 and Text4 use the same separators that
// fitToBytes used when cutting them.
QByteArray englishRecord(const QString& word, const QString& text2, const QString& text3, const QString& text4) {
  QByteArray record = emptyRecord(EnglishRecord::kSize);
  putText(record, EnglishRecord::Word, word);
  putText(record, EnglishRecord::Text2, text2);
  putText(record, EnglishRecord::Text3, text3, u"\\");
  putText(record, EnglishRecord::Text4, text4, u";\n");
  return record;
}

}  // namespace

bool isUsableEnglishWord(const QString& word) {
  // The word must start with a letter or digit and end with one or with ".", and it may hold
  // blanks, "'", "." and "-" inside; a single letter or digit also matches. Its length is counted
  // in UTF-16 units against the Word field.
  static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9 '.-]*[A-Za-z0-9.])?$"));
  return shape.match(word).hasMatch() && word.size() <= EnglishRecord::Word.size;
}

QString translationText(const QString& translation) {
  QStringList lines = nonEmptyLines(translation);
  // Backslashes inside a line become "/" before the join, so every backslash in the result
  // separates two lines.
  for (QString& line : lines) line = escapeHtml(line.replace(u'\\', u'/'));
  return lines.join(u'\\');
}

// With kinds p and d for "loved", the names join as "过去式、过去分词", and then the last "、" becomes "和".
// A single kind has no "、" and stays as it is; with three kinds, only the last joiner changes.
QString formNote(const QString& form, const QString& word, const QList<char>& kinds) {
  QStringList names;
  for (char kind : kinds) names << kindName(kind);
  QString joined = names.join(u'、');
  const qsizetype last = joined.lastIndexOf(u'、');
  if (last >= 0) joined.replace(last, 1, u'和');
  return QStringLiteral("%1: %2 的%3").arg(form, word, joined);
}

// `words` covers every entry, usable or not, so a form is left out when any entry has it as its
// word. The first spelling met is kept, in the order of the entries and their forms.
QStringList formsWithoutEntry(const QList<EnglishEntry>& entries) {
  QSet<QString> words;
  for (const EnglishEntry& e : entries) words.insert(e.word.toLower());
  QStringList forms;
  QSet<QString> seen;
  for (const EnglishEntry& e : entries) {
    if (!isUsableEnglishWord(e.word)) continue;
    for (const WordForm& f : e.forms) {
      const QString lower = f.form.toLower();
      if (words.contains(lower) || seen.contains(lower)) continue;
      seen.insert(lower);
      forms << f.form;
    }
  }
  return forms;
}

// Plans the records the same way buildEnglishFile does and lists, in record order, the words that
// get neither a source nor a derived pronunciation.
QStringList wordsWithoutTranscription(const QList<EnglishEntry>& entries, const QHash<QString, QString>& formPhonetics) {
  const FormIndex forms = indexForms(entries);
  QStringList words;
  for (const RecordPlan& plan : planRecords(entries, forms, formPhonetics).records)
    if (knownTranscription(plan, entries).pronunciations.isEmpty()) words << plan.word;
  return words;
}

// Each record falls into exactly one of these counts: source pronunciation, derived pronunciation,
// looked up in `generated` by the word as spelled, or none.
EnglishFiles buildEnglishFile(const QList<EnglishEntry>& entries, const QHash<QString, QString>& formPhonetics,
                              const QHash<QString, QString>& generated, TranscriptionStats& stats) {
  EnglishFiles files;
  const FormIndex forms = indexForms(entries);
  const RecordPlans plans = planRecords(entries, forms, formPhonetics);
  files.skipped = plans.skipped;
  files.unusableForms = plans.unusableForms;
  for (const RecordPlan& plan : plans.records) {
    Transcription t = knownTranscription(plan, entries);
    if (!t.generated) {
      ++files.fromSource;
      // mapped counts source phonetics that ipaPhonetic rewrote, compared against the trimmed
      // source text.
      if (ipaPhonetic(plan.sourcePhonetic) != plan.sourcePhonetic.trimmed()) ++files.mapped;
    } else if (!t.pronunciations.isEmpty()) {
      ++files.derived;
    } else if (const QString ipa = generated.value(plan.word); !ipa.isEmpty()) {
      t.pronunciations << ipa;
      ++files.generated;
    } else {
      ++files.withoutPhonetic;
    }
    const auto [text3, text4] = recordTexts(plan, entries, stats);
    files.records += englishRecord(plan.word, phoneticHtml(t, stats), text3, text4);
    ++files.recordCount;
    // formRecords counts records without an entry, and notedWords counts words of the list that
    // are also another word's form.
    if (!plan.entry) ++files.formRecords;
    else if (!plan.owners.isEmpty()) ++files.notedWords;
    if (!plan.entry && plan.owners.size() > 1) ++files.formsOfSeveralWords;
  }
  return files;
}

}  // namespace lxdtool
