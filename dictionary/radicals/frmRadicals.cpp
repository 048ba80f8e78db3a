// SPDX-License-Identifier: MIT
#include "dictionary/radicals/frmRadicals.h"

#include "dictionary/FormControls.h"
#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"

namespace Tavrel {
namespace {

constexpr char16_t kCaption[] = u"部首检字";
constexpr char16_t kRadicalsLabel[] = u"部首（按笔画）：";
constexpr char16_t kChooseRadical[] = u"请先选择部首。";
// %1 is the chosen radical and %2 the number of its characters.
constexpr char16_t kCharactersLabel[] = u"“%1”部的字（按部外笔画），共 %2 字：";
constexpr char16_t kOtherLabel[] = u"其他字（按总笔画），共 %1 字：";
constexpr char16_t kEmptyIndex[] = u"字典文件中没有可检索的字。";
// %1 is a group's stroke count.
constexpr char16_t kStrokesHeading[] = u"%1画";
constexpr char16_t kOtherHeading[] = u"其他";
constexpr char16_t kUnknownHeading[] = u"笔画不明";

// Radicals and characters are shown a little larger than the window's text.
constexpr double kRadicalPoints = 14;
// These are the cell sizes passed to setCellLook with the point sizes above.
constexpr int kRadicalCell = 34;
constexpr double kCharacterPoints = 16;
constexpr int kCharacterCell = 38;

// A known count gives "%1画". A group of unknown count that holds only kOtherRadical gives "其他":
// that is the last group of the radical grid. Any other group of unknown count, such as characters
// with an unknown stroke count, gives "笔画不明".
QString headingOf(const radicals::StrokeGroup& group) {
  if (group.strokes != radicals::kUnknownStrokes) return programText(kStrokesHeading).arg(group.strokes);
  return group.members == QStringList{programText(radicals::kOtherRadical)} ? programText(kOtherHeading) : programText(kUnknownHeading);
}

// Makes one grid group per stroke group, in the same order, each with its heading.
QList<platform::CharacterGrid::Group> gridGroups(const std::vector<radicals::StrokeGroup>& groups) {
  QList<platform::CharacterGrid::Group> out;
  for (const radicals::StrokeGroup& g : groups) out.append({headingOf(g), g.members});
  return out;
}

}  // namespace

// The layout resource and the caption go to CharacterPicker, together with the character file and
// both callbacks.
frmRadicals::frmRadicals(QString characterFile, Chosen chosen, Chosen openCard)
    : CharacterPicker(":/Tavrel/radicals/frmRadicals.json", kCaption, std::move(characterFile), std::move(chosen),
                      std::move(openCard)) {}

frmRadicals::~frmRadicals() = default;

void frmRadicals::focusFirst(platform::StoredForm& form) {
  if (auto* grid = findControl<platform::CharacterGrid>(form, "grdRadicals")) grid->takeFocus();
}

// Reads the whole character file into a new index. A file that gives no rows leaves the index
// empty, and setUp then shows kEmptyIndex above the radicals.
void frmRadicals::prepare() { index_ = radicals::RadicalIndex(radicals::readCharacterTable(characterFile())); }

void frmRadicals::setUp(platform::StoredForm& form) {
  auto* lblRadicals = findControl<platform::Label>(form, "lblRadicals");
  auto* lblCharacters = findControl<platform::Label>(form, "lblCharacters");
  auto* grdRadicals = findControl<platform::CharacterGrid>(form, "grdRadicals");
  auto* grdCharacters = findControl<platform::CharacterGrid>(form, "grdCharacters");
  // If any of the four controls is missing, the form is left unfilled.
  if (!lblRadicals || !lblCharacters || !grdRadicals || !grdCharacters) return;
  lblRadicals->setCaption(programText(index_.isEmpty() ? kEmptyIndex : kRadicalsLabel));
  lblRadicals->setLabelFor(*grdRadicals);
  lblCharacters->setCaption(programText(kChooseRadical));
  lblCharacters->setLabelFor(*grdCharacters);

  grdRadicals->setCellLook(kRadicalPoints, kRadicalCell);
  grdRadicals->setGroups(gridGroups(index_.radicals()));
  // After the characters are listed, focus moves to the character grid, so a keyboard user can
  // choose one straight away.
  grdRadicals->setChosenHandler([this](const QString& radical) {
    chooseRadical(radical);
    if (auto* characters = findControl<platform::CharacterGrid>(*controls(), "grdCharacters")) characters->takeFocus();
  });
  grdCharacters->setCellLook(kCharacterPoints, kCharacterCell);
  offerCharacters(*grdCharacters);
}

// This may be called before the form exists, and then it does nothing. The count adds up the
// members of every group, so a radical the index does not hold shows its label with 0 and an empty
// grid. Choosing kOtherRadical shows the label without a radical name.
void frmRadicals::chooseRadical(const QString& radical) {
  if (!controls()) return;
  auto* lblCharacters = findControl<platform::Label>(*controls(), "lblCharacters");
  auto* grdCharacters = findControl<platform::CharacterGrid>(*controls(), "grdCharacters");
  if (!lblCharacters || !grdCharacters) return;
  const std::vector<radicals::StrokeGroup> groups = index_.charactersOf(radical);
  qsizetype count = 0;
  for (const radicals::StrokeGroup& g : groups) count += g.members.size();
  lblCharacters->setCaption(radical == programText(radicals::kOtherRadical) ? programText(kOtherLabel).arg(count)
                                                                     : programText(kCharactersLabel).arg(radical).arg(count));
  grdCharacters->setGroups(gridGroups(groups));
}

}  // namespace Tavrel
