// SPDX-License-Identifier: MIT
#include "dictionary/handwriting/frmHandwriting.h"

#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "dictionary/Lexicon.h"
#include "dictionary/handwriting/StrokeSequenceFile.h"
#include "dictionary/radicals/CharacterTable.h"
#include "dictionary/suggest/Commonness.h"
#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"
#include "platform/controls/StrokePad.h"

namespace Tavrel {
namespace {

// The window's caption, handed to CharacterPicker by the constructor.
constexpr char16_t kCaption[] = u"手写输入";
constexpr char16_t kCandidatesLabel[] = u"候选字（按数字键选择）：";
constexpr char16_t kPadName[] = u"手写板";
constexpr char16_t kWriteHint[] = u"在左边的方格里写一个字，每写一笔都会列出候选字。";
constexpr char16_t kNoMatch[] = u"没有找到相近的字，请继续写或清除重写。";
// %1 is filled in by setUp with the recogniser's model path.
constexpr char16_t kNoModel[] =
    u"找不到手写识别模型 %1。请安装 Debian 软件包 tegaki-zinnia-simplified-chinese 后再打开手写板。";
constexpr char16_t kNoLibrary[] = u"本程序编译时没有手写识别库。请安装 Debian 软件包 libzinnia-dev 后重新编译。";
constexpr char16_t kUndoCaption[] = u"撤销一笔(&U)";
constexpr char16_t kClearCaption[] = u"清除(&C)";

// The recogniser is asked for more matches than are shown, so that the ranking has room to work,
// and the stroke sequences offer the common characters that fit within a stroke and a half.
constexpr int kAsked = 40;
// Up to this many sequence fits join the recogniser's kAsked matches before ranking.
constexpr int kOffered = 200;
// The bound also limits which sequences closest() looks at: with 6 strokes drawn, only those of at
// least ceil(6 − 1.5) = 5 letters.
constexpr float kOfferedCost = 1.5f;
// Handed to the grid's setCellLook in setUp.
constexpr double kCandidatePoints = 20;
constexpr int kCandidateCell = 48;

// A file of the same folder as the character file.
QString besideCharacterFile(const QString& characterFile, const QString& name) {
  // The later of '/' and '\\' wins, so either separator works. With neither, slash is -1 and
  // left(0) is empty, so only `name` is returned.
  const qsizetype slash = std::max(characterFile.lastIndexOf(u'/'), characterFile.lastIndexOf(u'\\'));
  return characterFile.left(slash + 1) + name;
}

}  // namespace

// Passes the form's resource path and caption to CharacterPicker along with the file and the two
// callbacks.
frmHandwriting::frmHandwriting(QString characterFile, Chosen chosen, Chosen openCard)
    : CharacterPicker(":/Tavrel/handwriting/frmHandwriting.json", kCaption, std::move(characterFile),
                      std::move(chosen), std::move(openCard)) {}

frmHandwriting::~frmHandwriting() = default;

void frmHandwriting::focusFirst(platform::StoredForm& form) {
  if (auto* pad = findControl<platform::StrokePad>(form, "padInk")) pad->setFocus();
}

// Builds the stroke-count table that factsOf and the sequence reader both use; each row is keyed
// by the first UTF-16 unit of its character.
void frmHandwriting::prepare() {
  for (const radicals::CharacterRow& row : radicals::readCharacterTable(characterFile()))
    strokes_.insert(row.character[0], row.totalStrokes);
  levels_ = std::make_unique<suggest::CharacterLevels>();
  uses_ = std::make_unique<lexicon::WordFrequency>(besideCharacterFile(characterFile(), QStringLiteral("Frequency.lxd")));
  // The recogniser is built with the fixed default model path; setUp reads its status to pick the
  // status text.
  recognizer_ = std::make_unique<platform::StrokeRecognizer>(QString::fromLatin1(kDefaultHandwritingModel));
}

void frmHandwriting::readSequences() {
  // The worker fills its own shared_ptr copy of this object, and strokes_ is copied into the
  // lambda, so the worker reads none of the form's members. The second lambda moves the result
  // into sequences_.
  read_ = std::make_shared<handwriting::StrokeSequences>();
  reading_.start(
      [read = read_, cards = besideCharacterFile(characterFile(), QStringLiteral("Cards.lxd")),
       frequency = besideCharacterFile(characterFile(), QStringLiteral("Frequency.lxd")),
       characters = strokes_](std::stop_token stop) { *read = handwriting::readStrokeSequences(cards, frequency, characters, stop); },
      [this] {
        // Even an empty result makes sequences_ non-null, which is what sequencesRead() reports.
        sequences_ = std::make_unique<handwriting::StrokeSequences>(std::move(*read_));
        read_.reset();
        // strokesChanged dereferences controls(), so the call is skipped when there are none.
        if (controls()) strokesChanged();  // the candidates already shown, ranked again
      });
}

void frmHandwriting::setUp(platform::StoredForm& form) {
  auto* pad = findControl<platform::StrokePad>(form, "padInk");
  auto* grid = findControl<platform::CharacterGrid>(form, "grdCandidates");
  auto* lblCandidates = findControl<platform::Label>(form, "lblCandidates");
  auto* lblStatus = findControl<platform::Label>(form, "lblStatus");
  auto* cmdUndo = findControl<ctlAButton>(form, "cmdUndoStroke");
  auto* cmdClear = findControl<ctlAButton>(form, "cmdClearPad");
  // If any control is missing from the layout, no captions or handlers are set.
  if (!pad || !grid || !lblCandidates || !lblStatus || !cmdUndo || !cmdClear) return;

  pad->setAccessibleName(programText(kPadName));
  lblCandidates->setCaption(programText(kCandidatesLabel));
  lblCandidates->setLabelFor(*grid);
  lblStatus->setWordWrap(true);
  grid->setNumbered(true);
  grid->setCellLook(kCandidatePoints, kCandidateCell);
  cmdUndo->setCaption(programText(kUndoCaption));
  cmdClear->setCaption(programText(kClearCaption));

  // Only Ready gets the writing hint; strokesChanged leaves the other two messages in place.
  switch (recognizer_->status()) {
    case platform::StrokeRecognizer::Status::Ready: lblStatus->setCaption(programText(kWriteHint)); break;
    case platform::StrokeRecognizer::Status::NoModel:
      lblStatus->setCaption(programText(kNoModel).arg(recognizer_->modelPath()));
      break;
    case platform::StrokeRecognizer::Status::NoLibrary: lblStatus->setCaption(programText(kNoLibrary)); break;
  }

  // Each change of the pad's strokes ranks the candidates again.
  pad->setChangedHandler([this] { strokesChanged(); });
  // Read once the window is up, so that its opening does not wait for the disk.
  platform::whenShownAndIdle(form.form(), [this] { readSequences(); });
  // Choosing a candidate clears the pad for the next character.
  offerCharacters(*grid, [pad] { pad->clear(); });
  cmdUndo->events.Click = [pad] { pad->undo(); };
  cmdClear->events.Click = [pad] { pad->clear(); };
}

std::optional<handwriting::CharacterFacts> frmHandwriting::factsOf(QChar character) const {
  // Without a character file every match stays; with one, only what the look-up can find.
  const auto found = strokes_.constFind(character);
  // An empty strokes_ filters nothing. With a non-empty table, a character it lacks returns
  // nothing, and rankCandidates leaves it out.
  if (found == strokes_.constEnd() && !strokes_.isEmpty()) return std::nullopt;
  handwriting::CharacterFacts facts;
  // A character missing from the table keeps strokes at -1.
  if (found != strokes_.constEnd()) facts.strokes = *found;
  // GB 2312's levels, as the suggestion lists rank characters.
  facts.level = handwriting::Level(int(levels_->of(character)));
  facts.uses = uses_->weightOf(QString(character));
  return facts;
}

QStringList frmHandwriting::candidates(int count) const {
  // Without controls or a recogniser there are no candidates.
  if (!controls() || !recognizer_) return {};
  auto* pad = findControl<platform::StrokePad>(*controls(), "padInk");
  if (!pad || pad->strokes().isEmpty()) return {};
  std::vector<handwriting::Candidate> candidates;
  for (const platform::Recognized& r : recognizer_->recognize(pad->strokes(), pad->area(), kAsked))
    candidates.push_back({r.character, r.score});
  std::vector<handwriting::KindCosts> kinds;
  for (const platform::Stroke& stroke : pad->strokes())
    kinds.push_back(handwriting::classifyStroke(stroke, std::max(pad->area().width(), pad->area().height())));
  // Sequence fits are added only beside recogniser matches, so when recognition finds nothing the
  // list stays empty. Until the reading finishes, sequences_ is null and only the recogniser's
  // matches are ranked.
  if (sequences_ && !candidates.empty())
    for (const handwriting::SequenceFit& fit : sequences_->closest(kinds, kOfferedCost, kOffered))
      candidates.push_back({QString(fit.character), std::nullopt});
  return handwriting::rankCandidates(
      candidates, int(pad->strokes().size()),
      [&](QChar c) {
        auto facts = factsOf(c);
        // Every candidate the character file holds gets an unbounded sequence cost, the
        // recogniser's ones included; one with no known sequence gets none.
        if (facts && sequences_) facts->sequenceCost = sequences_->costOf(c, kinds);
        return facts;
      },
      count);
}

void frmHandwriting::strokesChanged() {
  auto* grid = findControl<platform::CharacterGrid>(*controls(), "grdCandidates");
  auto* pad = findControl<platform::StrokePad>(*controls(), "padInk");
  auto* lblStatus = findControl<platform::Label>(*controls(), "lblStatus");
  if (!grid || !pad || !lblStatus) return;
  // Everything is worked out again each time: recognition and stroke classification run over every
  // stroke on the pad.
  const QStringList best = candidates(kShown);
  grid->setGroups({{QString(), best}});
  // Without a ready recogniser the status keeps setUp's message about the model or the library.
  if (recognizer_->status() != platform::StrokeRecognizer::Status::Ready) return;
  // kNoMatch only when strokes are drawn but nothing was ranked; an empty pad shows the writing
  // hint again.
  lblStatus->setCaption(best.isEmpty() && !pad->strokes().isEmpty() ? programText(kNoMatch) : programText(kWriteHint));
}

}  // namespace Tavrel
