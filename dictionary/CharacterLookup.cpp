// SPDX-License-Identifier: MIT
#include "dictionary/CharacterLookup.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LookupMessages.h"

namespace Tavrel {
namespace {

constexpr int kNoCharacterForSearch = 137;       // "请输入需要搜索的文字!"
constexpr int kNoCharacterForExplanation = 131;  // "请输入需要搜索的文字!"
constexpr int kCharacterNotFound = 133;          // "没有搜索到该文字!"
constexpr int kCharacterAlreadyListed = 145;     // "该字可能已经存在!"
constexpr int kCharacterOutsideCodePage = 150;   // "该字不在本词典的字库中!"
constexpr int kSearchTextCaption = 144;          // "开始搜索(&S)"
constexpr int kDescribeCaption = 134;            // "该字解释(&D)"
constexpr const char16_t* kExplanationTitle = u"解释";
constexpr int kPinyinField = 4;  // of the five fields: strokes, radical strokes, radical, Wubi, pinyin

// The warning for what the box holds unless it is one character that the lexicons can hold
// (one outside their code page, such as 😀, could never be found); 0 when it is.
int inputWarning(const platform::TextBox& box, int noCharacterTextId) {
  const QString typed = mdlCommon::TrimSpaces(box.Text());
  if (!typed.isEmpty() && !inCodePage(typed)) return kCharacterOutsideCodePage;
  return typed.size() == 1 ? 0 : noCharacterTextId;
}

bool readyToLookUpCharacter(const platform::TextBox& box, int noCharacterTextId) {
  const int warning = inputWarning(box, noCharacterTextId);
  return readyToLookUp(warning == 0, warning);
}

}  // namespace

std::optional<FoundWord> cmdSearchText_Click(const CharacterPage& page) {
  if (!readyToLookUpCharacter(page.txtSearchText, kNoCharacterForSearch)) return std::nullopt;
  const SearchingButton searching(page.cmdSearchText, kSearchTextCaption);

  const auto entry = lexicon::findCharacter(lexicon::dataFile(QStringLiteral("Data\\Base1.lxd")),
                                            [&] { return page.txtSearchText.Text(); });
  if (!entry) {
    showInformation(kCharacterNotFound);
    return std::nullopt;
  }
  if (auto* row = page.lvwSearchResult.ListItems().Add(entry->character, entry->character)) {
    for (int i = 0; i < entry->fields.size(); ++i) row->ListSubItems().Add(i + 1, entry->fields[i]);
  } else {
    showWarning(kCharacterAlreadyListed);
  }
  return FoundWord{entry->character, history::plainText(entry->fields.value(kPinyinField)), QString()};
}

void cmdDescribe_Click(const CharacterPage& page) {
  if (!readyToLookUpCharacter(page.txtSearchText, kNoCharacterForExplanation)) return;
  const SearchingButton searching(page.cmdDescribe, kDescribeCaption);

  const auto explanation = lexicon::findExplanation(
      lexicon::dataFile(QStringLiteral("Data\\Base5.lxd")), [&] { return page.txtSearchText.Text(); });
  if (!explanation) {
    showInformation(kCharacterNotFound);
  } else {
    platform::MsgBox(*explanation, platform::vbOKOnly + platform::vbInformation,
                     QString::fromUtf16(kExplanationTitle));
  }
}

}  // namespace Tavrel
