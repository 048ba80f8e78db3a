// SPDX-License-Identifier: MIT
#include "dictionary/learning/LearningTools.h"

#include "common/mdlCommon.h"
#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ContextMenuEntries.h"
#include "platform/controls/ListView.h"

#include <QRegularExpression>

namespace Tavrel::learning {
namespace {

// The sub-item of a word row that holds its pinyin.
constexpr int kPinyinColumn = 2;

// The first reading of a rendering, in brackets before its senses ("[yī ge] a; an; one").
QString firstReading(const QString& rendering) {
  static const QRegularExpression bracket(QStringLiteral("\\[([^\\[\\]<>]*)\\]"));
  return bracket.match(rendering).captured(1);
}

}  // namespace

LearningTools::LearningTools(const platform::StoredForm& mainForm) : main_(mainForm) {
  wireWordPage();
  wireChineseEnglishPage();
}

LearningTools::~LearningTools() = default;

void LearningTools::wireWordPage() {
  if (auto* button = findControl<ctlAButton>(main_, "cmdSpeakWord"))
    makeSpeakButton(*button, speaker_, [this] { return currentWordRow(); });
  if (auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult"))
    platform::addContextMenuEntries(*list, {{speakCaption(), [this] {
                                               if (const auto word = currentWordRow()) speakOrExplain(speaker_, *word);
                                             }}});
}

void LearningTools::wireChineseEnglishPage() {
  if (auto* button = findControl<ctlAButton>(main_, "cmdSpeakCE"))
    makeSpeakButton(*button, speaker_, [this] { return chineseEnglishWord(); });
  if (auto* pane = findControl<platform::BrowserPane>(main_, "bwsCEResult"))
    platform::addContextMenuEntries(*pane, {{speakCaption(), [this] {
                                               if (const auto word = chineseEnglishWord()) speakOrExplain(speaker_, *word);
                                             }}});
}

std::optional<SpokenWord> LearningTools::currentWordRow() const {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  const platform::ListItem* row = list ? list->SelectedItem() : nullptr;
  if (!row) return std::nullopt;
  return SpokenWord{mdlCommon::TrimSpaces(row->Text()), row->ListSubItems().Item(kPinyinColumn)};
}

std::optional<SpokenWord> LearningTools::chineseEnglishWord() const { return shownChineseEnglish_; }

QString LearningTools::dressRendering(const QString& word, const QString& rendering) {
  shownChineseEnglish_ = SpokenWord{word, firstReading(rendering)};
  speaker_.prepare();
  return rendering;
}

void LearningTools::wordRowsChanged() {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  if (!list || list->ListItems().Count() == 0) return;
  list->setSelectedItem(*list->ListItems().Item(list->ListItems().Count()));
  speaker_.prepare();
}

}  // namespace Tavrel::learning
