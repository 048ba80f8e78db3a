// SPDX-License-Identifier: MIT
#include "dictionary/learning/LearningTools.h"

#include "common/mdlCommon.h"
#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "dictionary/learning/HskLevels.h"
#include "dictionary/learning/ToneColours.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ContextMenuEntries.h"
#include "platform/controls/ListView.h"

namespace Tavrel::learning {
namespace {

constexpr char16_t kToneColoursEntry[] = u"拼音按声调着色(&O)";
// The level mark of the Chinese-to-English page, small and framed before the senses.
constexpr char16_t kLevelMarkHtml[] =
    u"<span style=\"font-size:8pt; color:#5a5a5a; border:1px solid #5a5a5a\" title=\"%2\">&nbsp;%1&nbsp;</span>\r\n";

// The sub-item of a word row that holds its pinyin.
constexpr int kPinyinColumn = 2;

}  // namespace

LearningTools::LearningTools(const platform::StoredForm& mainForm, QString settingsFolder)
    : main_(mainForm), settings_(std::move(settingsFolder)) {
  wireWordPage();
  wireChineseEnglishPage();
}

LearningTools::~LearningTools() = default;

void LearningTools::wireWordPage() {
  if (auto* button = findControl<ctlAButton>(main_, "cmdSpeakWord"))
    makeSpeakButton(*button, speaker_, [this] { return currentWordRow(); });
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  if (!list) return;
  platform::addContextMenuEntries(
      *list, {{speakCaption(),
               [this] {
                 if (const auto word = currentWordRow()) speakOrExplain(speaker_, *word);
               }},
              {programText(kToneColoursEntry), [this] { setToneColours(!toneColours()); }, [this] { return toneColours(); }}});
}

void LearningTools::wireChineseEnglishPage() {
  if (auto* button = findControl<ctlAButton>(main_, "cmdSpeakCE"))
    makeSpeakButton(*button, speaker_, [this] { return chineseEnglishWord(); });
  if (auto* pane = findControl<platform::BrowserPane>(main_, "bwsCEResult"))
    platform::addContextMenuEntries(
        *pane, {{speakCaption(),
                 [this] {
                   if (const auto word = chineseEnglishWord()) speakOrExplain(speaker_, *word);
                 }},
                {programText(kToneColoursEntry), [this] { setToneColours(!toneColours()); },
                 [this] { return toneColours(); }}});
}

const HskLevels& LearningTools::levels() {
  if (!levels_) levels_ = std::make_unique<HskLevels>(HskLevels::defaultPath());
  return *levels_;
}

std::optional<SpokenWord> LearningTools::currentWordRow() const {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  const platform::ListItem* row = list ? list->SelectedItem() : nullptr;
  if (!row) return std::nullopt;
  return SpokenWord{mdlCommon::TrimSpaces(row->Text()), row->ListSubItems().Item(kPinyinColumn)};
}

std::optional<SpokenWord> LearningTools::chineseEnglishWord() const { return shownChineseEnglish_; }

QString LearningTools::dressRendering(const QString& word, const QString& rendering) {
  const QStringList readings = renderingReadings(rendering);
  shownChineseEnglish_ = SpokenWord{word, readings.value(0)};
  speaker_.prepare();
  const int level = levels().levelOf(word);
  const QString mark = level ? programText(kLevelMarkHtml).arg(levelMark(level), levelName(level)) : QString();
  return mark + (toneColours() ? colourRenderingReadings(rendering) : rendering);
}

void LearningTools::wordRowsChanged() {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  if (!list) return;
  for (int i = 1; i <= list->ListItems().Count(); ++i) {
    platform::ListItem* row = list->ListItems().Item(i);
    if (!row->Mark().isEmpty()) continue;
    const int level = levels().levelOf(mdlCommon::TrimSpaces(row->Text()));
    if (level) row->setMark(levelMark(level), levelName(level));
  }
  // The newest row is current, ready for the speak button.
  if (list->ListItems().Count() > 0) {
    list->setSelectedItem(*list->ListItems().Item(list->ListItems().Count()));
    speaker_.prepare();
  }
}

void LearningTools::setToneColours(bool on) {
  // The Chinese-to-English page shows the change at its next look-up.
  settings_.setToneColours(on);
}

}  // namespace Tavrel::learning
