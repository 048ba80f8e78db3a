#include "dictionary/radicals/frmRadicals.h"

#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"

namespace Tavrel {
namespace {

constexpr char16_t kCaption[] = u"部首检字";
constexpr char16_t kRadicalsLabel[] = u"部首（按笔画）：";
constexpr char16_t kChooseRadical[] = u"请先选择部首。";
constexpr char16_t kCharactersLabel[] = u"“%1”部的字（按部外笔画），共 %2 字：";
constexpr char16_t kOtherLabel[] = u"其他字（按总笔画），共 %1 字：";
constexpr char16_t kEmptyIndex[] = u"字典文件中没有可检索的字。";
constexpr char16_t kStrokesHeading[] = u"%1画";
constexpr char16_t kOtherHeading[] = u"其他";
constexpr char16_t kUnknownHeading[] = u"笔画不明";

// Radicals and characters are shown a little larger than the window's text.
constexpr double kRadicalPoints = 14;
constexpr int kRadicalCell = 34;
constexpr double kCharacterPoints = 16;
constexpr int kCharacterCell = 38;

platform::FormDescription radicalsForm() {
  return platform::loadFormDescription(QStringLiteral(":/Tavrel/radicals/frmRadicals.json")).value_or(platform::FormDescription{});
}

QString text(const char16_t* s) { return QString::fromUtf16(s); }

QString headingOf(const radicals::StrokeGroup& group) {
  if (group.strokes != radicals::kUnknownStrokes) return text(kStrokesHeading).arg(group.strokes);
  return group.members == QStringList{text(radicals::kOtherRadical)} ? text(kOtherHeading) : text(kUnknownHeading);
}

QList<platform::CharacterGrid::Group> gridGroups(const std::vector<radicals::StrokeGroup>& groups) {
  QList<platform::CharacterGrid::Group> out;
  for (const radicals::StrokeGroup& g : groups) out.append({headingOf(g), g.members});
  return out;
}

template <typename T>
T* find(const platform::StoredForm& form, const char* name) {
  return form.find<T>(QString::fromLatin1(name));
}

}  // namespace

frmRadicals::frmRadicals(QString characterFile, Chosen chosen)
    : characterFile_(std::move(characterFile)), chosen_(std::move(chosen)) {}

frmRadicals::~frmRadicals() = default;

void frmRadicals::Show() {
  if (!stored_) build();
  stored_->form().activate();
  if (auto* grid = find<platform::CharacterGrid>(*stored_, "grdRadicals")) grid->takeFocus();
}

void frmRadicals::build() {
  index_ = radicals::RadicalIndex(radicals::readCharacterTable(characterFile_));
  stored_ = std::make_unique<platform::StoredForm>(radicalsForm());
  platform::Form& form = stored_->form();
  form.setCaption(text(kCaption));
  form.setClosesOnEscape();

  auto* lblRadicals = find<platform::Label>(*stored_, "lblRadicals");
  auto* lblCharacters = find<platform::Label>(*stored_, "lblCharacters");
  auto* grdRadicals = find<platform::CharacterGrid>(*stored_, "grdRadicals");
  auto* grdCharacters = find<platform::CharacterGrid>(*stored_, "grdCharacters");
  if (!lblRadicals || !lblCharacters || !grdRadicals || !grdCharacters) return;
  lblRadicals->setCaption(text(index_.isEmpty() ? kEmptyIndex : kRadicalsLabel));
  lblRadicals->setLabelFor(*grdRadicals);
  lblCharacters->setCaption(text(kChooseRadical));
  lblCharacters->setLabelFor(*grdCharacters);

  grdRadicals->setCellLook(kRadicalPoints, kRadicalCell);
  grdRadicals->setGroups(gridGroups(index_.radicals()));
  grdRadicals->setChosenHandler([this](const QString& radical) {
    chooseRadical(radical);
    if (auto* characters = find<platform::CharacterGrid>(*stored_, "grdCharacters")) characters->takeFocus();
  });
  grdCharacters->setCellLook(kCharacterPoints, kCharacterCell);
  grdCharacters->setChosenHandler([this](const QString& character) {
    if (chosen_) chosen_(character);
  });
}

void frmRadicals::chooseRadical(const QString& radical) {
  if (!stored_) return;
  auto* lblCharacters = find<platform::Label>(*stored_, "lblCharacters");
  auto* grdCharacters = find<platform::CharacterGrid>(*stored_, "grdCharacters");
  if (!lblCharacters || !grdCharacters) return;
  const std::vector<radicals::StrokeGroup> groups = index_.charactersOf(radical);
  qsizetype count = 0;
  for (const radicals::StrokeGroup& g : groups) count += g.members.size();
  lblCharacters->setCaption(radical == text(radicals::kOtherRadical) ? text(kOtherLabel).arg(count)
                                                                     : text(kCharactersLabel).arg(radical).arg(count));
  grdCharacters->setGroups(gridGroups(groups));
}

}  // namespace Tavrel
