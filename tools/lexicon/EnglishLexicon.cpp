#include "EnglishLexicon.h"

#include "RecordText.h"

#include <QRegularExpression>

namespace lxdtool {
namespace {

using Tavrel::lexicon::EnglishRecord;

QStringList nonEmptyLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  return lines;
}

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

// The words a form belongs to, each with the kinds of the form, in the order of the list.
struct FormOf {
  qsizetype entry;
  QList<char> kinds;
};
using FormIndex = QHash<QString, QList<FormOf>>;  // by the form in lower case

FormIndex indexForms(const QList<EnglishEntry>& entries) {
  FormIndex index;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (!isUsableEnglishWord(entries[i].word)) continue;
    for (const WordForm& f : entries[i].forms) {
      QList<FormOf>& owners = index[f.form.toLower()];
      if (owners.isEmpty() || owners.back().entry != i) owners.append(FormOf{i, {}});
      if (!owners.back().kinds.contains(f.kind)) owners.back().kinds << f.kind;
    }
  }
  return index;
}

QString notes(const QString& form, const QList<FormOf>& owners, const QList<EnglishEntry>& entries) {
  QStringList lines;
  for (const FormOf& owner : owners) lines << escapeHtml(formNote(form, entries[owner.entry].word, owner.kinds));
  return lines.join(u'\\');
}

QString definitionText(const QString& definition) {
  return escapeHtml(nonEmptyLines(definition).join(QStringLiteral("\r\n")));
}

QByteArray englishRecord(const QString& word, const QString& phonetic, const QString& text3, const QString& text4,
                         TranscriptionStats& stats) {
  QByteArray record = emptyRecord(EnglishRecord::kSize);
  putText(record, EnglishRecord::Word, word);
  putText(record, EnglishRecord::Text2, htmlText(escapeHtml(ipaPhonetic(phonetic.trimmed())), &stats));
  putText(record, EnglishRecord::Text3, htmlText(text3, &stats), u"\\");
  putText(record, EnglishRecord::Text4, htmlText(text4, &stats), u";\n");
  return record;
}

}  // namespace

bool isUsableEnglishWord(const QString& word) {
  static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9 '.-]*[A-Za-z0-9.])?$"));
  return shape.match(word).hasMatch() && word.size() <= EnglishRecord::Word.size;
}

QString translationText(const QString& translation) {
  QStringList lines = nonEmptyLines(translation);
  for (QString& line : lines) line = escapeHtml(line.replace(u'\\', u'/'));
  return lines.join(u'\\');
}

QString ipaPhonetic(QStringView phonetic) {
  QString ipa;
  ipa.reserve(phonetic.size());
  for (qsizetype i = 0; i < phonetic.size(); ++i) {
    const QChar c = phonetic[i];
    switch (c.unicode()) {
      case u'ә': ipa += u'ə'; break;
      case u'є':
      case u'ε': ipa += u'ɛ'; break;
      case u'\'': ipa += u'ˈ'; break;
      case u':': ipa += u'ː'; break;
      // A comma before a blank separates two pronunciations; elsewhere it marks secondary stress.
      case u',': ipa += (i + 1 < phonetic.size() && phonetic[i + 1] == u' ') ? u',' : u'ˌ'; break;
      case u'\u00A0': ipa += u' '; break;
      default: ipa += c;
    }
  }
  return ipa.trimmed();
}

QString formNote(const QString& form, const QString& word, const QList<char>& kinds) {
  QStringList names;
  for (char kind : kinds) names << kindName(kind);
  QString joined = names.join(u'、');
  const qsizetype last = joined.lastIndexOf(u'、');
  if (last >= 0) joined.replace(last, 1, u'和');
  return QStringLiteral("%1: %2 的%3").arg(form, word, joined);
}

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

EnglishFiles buildEnglishFile(const QList<EnglishEntry>& entries, const QHash<QString, QString>& formPhonetics,
                              TranscriptionStats& stats) {
  EnglishFiles files;
  const FormIndex forms = indexForms(entries);
  QSet<QString> written;
  for (const EnglishEntry& e : entries) {
    if (!isUsableEnglishWord(e.word)) {
      ++files.skipped;
      continue;
    }
    QString text3 = translationText(e.translation);
    const auto owners = forms.constFind(e.word.toLower());
    if (owners != forms.constEnd()) {
      // A word that is also a form of another word says so first ("saw: see 的过去式").
      text3 = notes(e.word, *owners, entries) + u'\\' + text3;
      ++files.notedWords;
    }
    files.records += englishRecord(e.word, e.phonetic, text3, definitionText(e.definition), stats);
    written.insert(e.word.toLower());
    ++files.recordCount;
  }
  for (const QString& form : formsWithoutEntry(entries)) {
    if (!isUsableEnglishWord(form)) {
      ++files.unusableForms;
      continue;
    }
    if (written.contains(form.toLower())) continue;
    const QList<FormOf>& owners = forms[form.toLower()];
    const EnglishEntry& word = entries[owners.first().entry];
    const QString text3 = notes(form, owners, entries) + u'\\' + translationText(word.translation);
    files.records += englishRecord(form, formPhonetics.value(form), text3, definitionText(word.definition), stats);
    written.insert(form.toLower());
    ++files.formRecords;
    ++files.recordCount;
  }
  return files;
}

}  // namespace lxdtool
