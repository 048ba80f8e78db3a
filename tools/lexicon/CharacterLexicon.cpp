#include "CharacterLexicon.h"

#include "Pinyin.h"
#include "RecordText.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace lxdtool {
namespace {

using Tavrel::lexicon::ExplanationRecord;

const QString kGb2312 = QStringLiteral("kGB0");
const QString kGeneralStandard = QStringLiteral("kTGH");

QString field(const UnihanTable& unihan, const QString& character, const QString& name) {
  const char32_t cp = character.toUcs4().value(0);
  return unihan.value(cp).value(name);
}

QString firstValue(const QString& value) { return value.section(u' ', 0, 0); }

// The readings of "0004.110:ài 0123.456:hǎo,hào" style fields.
QStringList indexedReadings(const QString& value) {
  QStringList readings;
  for (const QString& item : value.split(u' ', Qt::SkipEmptyParts))
    readings << item.section(u':', 1).split(u',', Qt::SkipEmptyParts);
  return readings;
}

QString explanationText(const QString& character, const Headword& senses, const QString& definition) {
  QStringList paragraphs;
  QString heading = character;
  if (!senses.traditional.isEmpty() && senses.traditional != character)
    heading += QStringLiteral("（繁体：%1）").arg(senses.traditional);
  paragraphs << heading;
  for (const auto& [reading, glosses] : senses.readings)
    paragraphs << QStringLiteral("[%1] %2").arg(reading, glosses.join(QStringLiteral("; ")));
  if (!definition.isEmpty()) paragraphs << QStringLiteral("字义（Unihan）：%1").arg(definition);
  return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace

QSet<QString> characterUnihanFields() {
  return {QStringLiteral("kTotalStrokes"), QStringLiteral("kRSUnicode"), QStringLiteral("kMandarin"),
          QStringLiteral("kXHC1983"),      QStringLiteral("kTGHZ2013"),  kGb2312,
          kGeneralStandard,                QStringLiteral("kDefinition")};
}

QStringList lexiconCharacters(const UnihanTable& unihan) {
  QList<char32_t> codePoints;
  for (auto it = unihan.begin(); it != unihan.end(); ++it) {
    if (!it->contains(kGb2312) && !it->contains(kGeneralStandard)) continue;
    const char32_t cp = it.key();
    if (cp <= 0xFFFF && encodesInCodePage(QString::fromUcs4(&cp, 1))) codePoints << cp;
  }
  std::sort(codePoints.begin(), codePoints.end());
  QStringList characters;
  for (char32_t cp : codePoints) characters << QString::fromUcs4(&cp, 1);
  return characters;
}

QStringList characterReadings(const QString& character, const UnihanTable& unihan) {
  QStringList readings = field(unihan, character, QStringLiteral("kMandarin")).split(u' ', Qt::SkipEmptyParts);
  readings << indexedReadings(field(unihan, character, QStringLiteral("kTGHZ2013")));
  readings << indexedReadings(field(unihan, character, QStringLiteral("kXHC1983")));
  readings.removeDuplicates();
  return readings;
}

QStringList characterFields(const QString& character, const CharacterSources& sources) {
  const QString totalStrokes = firstValue(field(sources.unihan, character, QStringLiteral("kTotalStrokes")));

  Radical radical = sources.radicals.value(character);
  if (radical.form.isEmpty() || !encodesInCodePage(radical.form)) {
    // The Unicode radical list: the radical's ideograph, counted by its own total strokes.
    const QString number = radicalNumberOf(field(sources.unihan, character, QStringLiteral("kRSUnicode")));
    QString ideograph = sources.radicalIdeographs.value(number);
    if (ideograph.isEmpty() && number.endsWith(u'\''))
      ideograph = sources.radicalIdeographs.value(number.chopped(1));
    const int strokes = firstValue(field(sources.unihan, ideograph, QStringLiteral("kTotalStrokes"))).toInt();
    radical = encodesInCodePage(ideograph) ? Radical{ideograph, strokes} : Radical{};
  }
  const QString radicalStrokes = radical.strokes > 0 ? QString::number(radical.strokes) : QString();

  const QString pinyin = transcribe(characterReadings(character, sources.unihan).join(u','));
  return {totalStrokes, radicalStrokes, radical.form, sources.wubiCodes.value(character), pinyin};
}

CharacterFiles buildCharacterFiles(const CharacterSources& sources, TranscriptionStats& stats) {
  CharacterFiles files;
  QHash<QString, Headword> senses;
  for (const Headword& h : groupByHeadword(sources.cedict))
    if (h.simplified.size() == 1) senses.insert(h.simplified, h);
  for (const QString& character : lexiconCharacters(sources.unihan)) {
    const QStringList fields = characterFields(character, sources);
    if (std::any_of(fields.begin(), fields.end(), [](const QString& f) { return f.isEmpty(); })) {
      ++files.incompleteCount;
    } else {
      const QString line = character + Tavrel::lexicon::kCharacterSeparator +
                           fields.join(Tavrel::lexicon::kFieldSeparator) + QStringLiteral("\r\n");
      files.lines += platform::toAnsi(line);
      ++files.lineCount;
    }

    const QString definition = field(sources.unihan, character, QStringLiteral("kDefinition"));
    Headword characterSenses = senses.value(character);
    // The usual reading leads, as it does in the character's line.
    const QString usual = characterReadings(character, sources.unihan).value(0);
    std::stable_partition(characterSenses.readings.begin(), characterSenses.readings.end(),
                          [&](const auto& r) { return r.first == usual; });
    if (characterSenses.readings.isEmpty() && definition.isEmpty()) continue;
    const QString text = transcribe(explanationText(character, characterSenses, definition), &stats);
    QByteArray record = emptyRecord(ExplanationRecord::kSize);
    putInt32(record, ExplanationRecord::kCharCodeOffset, charCodeOf(character[0]));
    putText(record, ExplanationRecord::Explanation, text, u";\n");
    files.explanations += record;
    ++files.explanationCount;
  }
  return files;
}

}  // namespace lxdtool
