// lxdcheck DATA_DIR: counts the entries of the five lexicon files, checks that the program can
// read every entry, and shows a few familiar entries found by the program's
// own look-ups. Exits with 1 when an entry is unusable or a familiar entry is missing.
#include "LexiconCheck.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LexiconLayout.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

using namespace lxdtool;
using namespace Tavrel::lexicon;

QTextStream out(stdout);

bool report(const QString& name, const CheckResult& result) {
  out << name << ": " << result.entries << " entries";
  if (!result.problems.isEmpty()) {
    out << ", " << result.problems.size() << " unusable, first: " << result.problems.first();
  }
  out << Qt::endl;
  return result.problems.isEmpty();
}

// Familiar entries, looked up with the program's own look-ups; false when one is missing.
bool showSamples(const QDir& data) {
  bool found = true;
  auto show = [&](const QString& label, const std::optional<QString>& text) {
    out << label << ": " << text.value_or(QStringLiteral("(none)")).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")) << '\n';
    found = found && text.has_value();
  };
  for (const QString& character : QStringList{u"爱"_qs, u"说"_qs, u"国"_qs, u"龙"_qs}) {
    const auto entry = Tavrel::lexicon::findCharacter(data.filePath("Base1.lxd"), [&] { return character; });
    show("Base1 " + character, entry ? std::optional(entry->fields.join(u'|')) : std::nullopt);
    show("Base5 " + character, Tavrel::lexicon::findExplanation(data.filePath("Base5.lxd"), [&] { return character; }));
  }
  for (const QString& word : QStringList{u"画蛇添足"_qs, u"中国"_qs, u"电脑"_qs, u"一帆风顺"_qs}) {
    const auto entry = Tavrel::lexicon::findWord(data.filePath("Base2.lxd"), word);
    show("Base2 " + word, entry ? std::optional(entry->pinyin + " | " + entry->explanation) : std::nullopt);
    const QString rendering = Tavrel::lexicon::findRendering(data.filePath("Base4.lxd"), word);
    show("Base4 " + word, rendering.isEmpty() ? std::nullopt : std::optional(rendering));
  }
  for (const QString& word : QStringList{u"love"_qs, u"Computer"_qs, u"dictionary"_qs}) {
    const auto e = Tavrel::lexicon::findEnglish(data.filePath("Base3.lxd"), word);
    show("Base3 " + word, e ? std::optional(e->word + " /" + e->text2 + "/ " + e->text3 + " | " + e->text4) : std::nullopt);
  }
  return found;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (app.arguments().size() != 2) {
    QTextStream(stderr) << "usage: lxdcheck DATA_DIR\n";
    return 2;
  }
  const QDir data(app.arguments()[1]);
  bool ok = report("Base1.lxd", checkCharacterLines(data.filePath("Base1.lxd")));
  ok = report("Base2.lxd", checkRecordFile(data.filePath("Base2.lxd"), WordRecord::kSize,
                                           {WordRecord::Word.offset, WordRecord::Explanation.offset, WordRecord::Pinyin.offset},
                                           {WordRecord::Word.size, WordRecord::Explanation.size, WordRecord::Pinyin.size},
                                           {false, false, false})) && ok;
  ok = report("Base3.lxd", checkRecordFile(data.filePath("Base3.lxd"), EnglishRecord::kSize,
                                           {EnglishRecord::Word.offset, EnglishRecord::Text3.offset, EnglishRecord::Text2.offset, EnglishRecord::Text4.offset},
                                           {EnglishRecord::Word.size, EnglishRecord::Text3.size, EnglishRecord::Text2.size, EnglishRecord::Text4.size},
                                           {false, false, true, true})) && ok;
  ok = report("Base4.lxd", checkDictionary(data.filePath("Base4.lxd"), 997)) && ok;
  ok = report("Base5.lxd", checkRecordFile(data.filePath("Base5.lxd"), ExplanationRecord::kSize,
                                           {ExplanationRecord::Explanation.offset}, {ExplanationRecord::Explanation.size},
                                           {false})) && ok;
  ok = showSamples(data) && ok;
  return ok ? 0 : 1;
}
