// SPDX-License-Identifier: MIT
#include "dictionary/cards/frmCharacterCard.h"

#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "dictionary/LexiconFormat.h"
#include "dictionary/cards/CardText.h"
#include "dictionary/cards/StrokeMatch.h"
#include "dictionary/learning/HskLevels.h"
#include "dictionary/learning/LearningTools.h"
#include "dictionary/learning/Speaker.h"
#include "dictionary/learning/ToneColours.h"
#include "platform/CodePage.h"
#include "platform/MappedFile.h"
#include "platform/controls/Label.h"
#include "platform/controls/StrokeOrderView.h"

#include <algorithm>
#include <iterator>

namespace Tavrel {
namespace {

constexpr char16_t kCaption[] = u"字卡";
constexpr char16_t kCardCaption[] = u"字卡：%1";
constexpr char16_t kPlayCaption[] = u"播放(&P)";
constexpr char16_t kPauseCaption[] = u"暂停(&P)";
constexpr char16_t kStepCaption[] = u"下一笔(&N)";
constexpr char16_t kSpeedCaption[] = u"速度：%1(&S)";
constexpr char16_t kWriteCaption[] = u"自己写(&W)";
constexpr char16_t kWatchCaption[] = u"看笔顺(&W)";
constexpr char16_t kSpeakCaption[] = u"朗读(&R)";
constexpr const char16_t* kSpeedNames[] = {u"慢", u"中", u"快"};
constexpr char16_t kStrokeViewName[] = u"“%1”的笔顺";
constexpr char16_t kCharacterName[] = u"%1，%2";
constexpr char16_t kWordsHeading[] = u"常用词（最常用的在前）：";
constexpr char16_t kNoWords[] = u"词典中没有含这个字的词。";
constexpr char16_t kNotInDictionary[] = u"字典中没有这个字。";
constexpr char16_t kFacts[] = u"笔画：%1　部首：%2（%3 画）\n五笔：%4\n%5";

// Between the facts' last line and the words' heading.
constexpr int kWordsGapTwips = 180;

constexpr char16_t kNoAnimation[] = u"没有这个字的笔顺动画，下面是它的笔顺。";
constexpr char16_t kNoStrokeData[] = u"没有这个字的笔顺资料。";
constexpr char16_t kShowing[] = u"第 %1 笔，共 %2 笔。";
constexpr char16_t kAllShown[] = u"共 %1 笔。按“播放”再看一遍。";
constexpr char16_t kWriteNext[] = u"请写第 %1 笔（共 %2 笔）。";
constexpr char16_t kMatched[] = u"第 %1 笔写对了。请写第 %2 笔。";
constexpr char16_t kAllWritten[] = u"写完了，%1 笔全都写对了！";
constexpr char16_t kTooShort[] = u"这一笔太短了，请再写第 %1 笔。";
constexpr char16_t kWrongPlace[] = u"第 %1 笔的位置不对，请照着蓝色的笔画再写。";
constexpr char16_t kWrongDirection[] = u"第 %1 笔的方向反了，请从起笔处写起。";

// Finds a control of the loaded form by name; without a form there is no control.
template <typename T>
T* cardControl(const platform::StoredForm* form, const char* name) {
  return form ? findControl<T>(*form, name) : nullptr;
}

// The first line of the character file for `character`, as the look-up reads it.
std::optional<lexicon::CharacterEntry> characterLine(const QString& path, const QString& character) {
  // The character in code-page bytes, followed by the field separator, so only a line whose first
  // field is this character matches.
  const QByteArray prefix = platform::toAnsi(character) + char(lexicon::kCharacterSeparator);
  // A character the code page cannot hold gives no bytes or fails the round trip. No line is then
  // searched for, so the character cannot match some other character's line.
  if (prefix.size() < 2 || platform::fromAnsi(prefix.chopped(1)) != character) return std::nullopt;
  const platform::MappedFile file(path);
  std::optional<lexicon::CharacterEntry> found;
  // A matching line that characterEntry cannot read returns false, as a non-matching line does.
  lexicon::forEachLine(file.bytes(), [&](QByteArrayView line, qsizetype) {
    if (!line.startsWith(prefix)) return false;
    found = lexicon::characterEntry(line);
    return found.has_value();
  });
  return found;
}

QString factsText(const std::optional<lexicon::CharacterEntry>& line, const QString& character, int commonRank) {
  // The level comes from the character's code-page bytes; the rank comes from the card data, and
  // is 0 where there is no entry.
  const QString level = cards::levelText(suggest::characterLevel(platform::toAnsi(character)), commonRank);
  if (!line) return programText(kNotInDictionary) + u'\n' + level;
  const QStringList& f = line->fields;
  // The fields fill the text out of their stored order: field 0 the stroke count, field 2 the
  // radical, field 1 the radical's stroke count, field 3 the Wubi code.
  return programText(kFacts).arg(f[0], f[2], f[1], f[3], level);
}

}  // namespace

// Only the two paths are kept here. The card file is opened in prepare().
frmCharacterCard::frmCharacterCard(QString characterFile, QString cardFile)
    : ToolWindow(":/Tavrel/cards/frmCharacterCard.json", kCaption),
      characterFile_(std::move(characterFile)),
      cardFilePath_(std::move(cardFile)) {}

frmCharacterCard::~frmCharacterCard() = default;

platform::Label* frmCharacterCard::pinyinLabel() const { return cardControl<platform::Label>(controls(), "lblPinyin"); }
platform::Label* frmCharacterCard::learnSlot() const { return cardControl<platform::Label>(controls(), "lblLearnSlot"); }

// load() reads card entries only through this object. Until it exists, every character shows
// without card data.
void frmCharacterCard::prepare() { cardFile_ = std::make_unique<cards::CardFile>(cardFilePath_); }

void frmCharacterCard::setUp(platform::StoredForm& form) {
  // The level mark stays hidden until showLearning finds a level for the character.
  if (auto* slot = findControl<platform::Label>(form, "lblLearnSlot")) slot->setVisible(false);
  for (const char* name : {"lblFacts", "lblWords", "lblOrder", "lblStrokeStatus", "lblPinyin"})
    if (auto* label = findControl<platform::Label>(form, name)) label->setWordWrap(true);
  // Texts of a varying number of lines start right under what they belong to.
  for (const char* name : {"lblFacts", "lblWords", "lblOrder", "lblStrokeStatus"})
    if (auto* label = findControl<platform::Label>(form, name)) label->setTopAligned(true);
  if (auto* heading = findControl<platform::Label>(form, "lblWordsHeading")) heading->setCaption(programText(kWordsHeading));
  if (auto* character = findControl<platform::Label>(form, "lblCharacter")) character->setAlignment(2);
  // Buttons the form lacks are left unwired.
  const auto wire = [&form](const char* name, auto action) {
    if (auto* button = findControl<ctlAButton>(form, name)) button->events.Click = action;
  };
  wire("cmdPlay", [this] { playOrPause(); });
  wire("cmdStep", [this] { step(); });
  wire("cmdSpeed", [this] { nextSpeed(); });
  wire("cmdWrite", [this] { toggleWriting(); });
  if (auto* speak = findControl<ctlAButton>(form, "cmdSpeak")) {
    // Without learning tools there is no speaker, so the button is hidden.
    if (learning_) {
      learning::makeSpeakButton(*speak, learning_->speaker(), [this]() -> std::optional<learning::SpokenWord> {
        // Only the first reading is spoken; a character the character file lacks speaks nothing.
        if (firstReading_.isEmpty()) return std::nullopt;
        return learning::SpokenWord{character_, firstReading_};
      });
      speak->setCaption(programText(kSpeakCaption));  // Alt+P plays the stroke order here
    } else
      speak->setVisible(false);
  }
  if (auto* view = findControl<platform::StrokeOrderView>(form, "strokeOrder")) {
    // The view's clock drives the animation through tick(), and each line the learner finishes
    // drawing goes to strokeDrawn().
    view->setTickHandler([this](int ms) { tick(ms); });
    view->setDrawnHandler([this](const platform::Polyline& drawn) { strokeDrawn(drawn); });
  }
}

void frmCharacterCard::focusFirst(platform::StoredForm& form) {
  if (auto* view = findControl<platform::StrokeOrderView>(form, "strokeOrder")) view->setFocus();
}

void frmCharacterCard::showCharacter(const QString& character) {
  character_ = character;
  Show();
  // load() does nothing while the form has no controls, so it runs after Show().
  load();
}

void frmCharacterCard::load() {
  platform::StoredForm* form = controls();
  if (!form) return;
  // Without a card file or an entry, entry_ is empty, and the card still shows what the character
  // file says.
  entry_ = cardFile_ ? cardFile_->find(character_) : std::nullopt;
  const std::optional<lexicon::CharacterEntry> line = characterLine(characterFile_, character_);
  const QString readings = line ? cards::readingsText(line->fields[4]) : QString();
  form->form().setCaption(programText(kCardCaption).arg(readings.isEmpty() ? character_ : character_ + u' ' + readings));

  if (auto* label = findControl<platform::Label>(*form, "lblCharacter")) {
    label->setCaption(character_);
    label->setAccessibleName(readings.isEmpty() ? character_ : programText(kCharacterName).arg(character_, readings));
  }
  // The first reading is the text before the first comma, trimmed: "yī,yí" gives "yī".
  firstReading_ = line ? line->fields[4].section(u',', 0, 0).trimmed() : QString();
  showLearning(readings);
  if (auto* label = findControl<platform::Label>(*form, "lblFacts")) {
    // A disagreement note, where the sources differ, follows the facts as a line of its own.
    const QString warning = entry_ ? cards::disagreementText(*entry_) : QString();
    label->setCaption(factsText(line, character_, entry_ ? entry_->commonRank : 0) +
                      (warning.isEmpty() ? QString() : u'\n' + warning));
  }
  if (auto* label = findControl<platform::Label>(*form, "lblWords"))
    label->setCaption(entry_ && !entry_->words.isEmpty() ? cards::wordsText(entry_->words) : programText(kNoWords));
  // Placed after the facts' caption is set, because the words' place depends on how many lines the
  // facts wrap to.
  placeWords(*form);
  if (auto* label = findControl<platform::Label>(*form, "lblOrder")) label->setCaption(entry_ ? cards::orderText(*entry_) : QString());

  auto* view = findControl<platform::StrokeOrderView>(*form, "strokeOrder");
  const QList<platform::StrokeShape> strokes = entry_ ? entry_->strokes : QList<platform::StrokeShape>();
  // A fresh animation for the new character, with writing mode off and no misses counted.
  animation_ = cards::StrokeAnimation(int(strokes.size()));
  writing_ = false;
  misses_ = 0;
  if (view) {
    view->setStrokes(strokes);
    view->setWriting(false);
    view->setAccessibleName(programText(kStrokeViewName).arg(character_));
  }
  // showFrame() sets no status when there are no strokes, so this message stays.
  if (strokes.isEmpty()) setStatus(programText(entry_ && !entry_->order.isEmpty() ? kNoAnimation : kNoStrokeData));
  // The whole character first: "play" and "next stroke" start it over from its first stroke.
  animation_.showAll();
  showFrame();
}

// The words' heading right under the facts, however many lines they take, and the words under
// it down to where the form ends their place.
void frmCharacterCard::placeWords(platform::StoredForm& form) {
  auto* facts = findControl<platform::Label>(form, "lblFacts");
  auto* heading = findControl<platform::Label>(form, "lblWordsHeading");
  auto* words = findControl<platform::Label>(form, "lblWords");
  const platform::ControlDescription* factsPlace = storedPlace(form, "lblFacts");
  const platform::ControlDescription* headingPlace = storedPlace(form, "lblWordsHeading");
  const platform::ControlDescription* wordsPlace = storedPlace(form, "lblWords");
  if (!facts || !heading || !words || !factsPlace || !headingPlace || !wordsPlace) return;
  // The facts take their wrapped height, but never more than the form gives them.
  const int factsHeight = std::min(facts->wrappedHeightTwips(factsPlace->width), factsPlace->height);
  // For example, facts at top 100 that wrap to 800 twips put the heading at 100 + 800 + 180 =
  // 1080.
  const int headingTop = factsPlace->top + factsHeight + kWordsGapTwips;
  // The heading keeps the same distance above the words that the form gives it.
  const int wordsTop = headingTop + (wordsPlace->top - headingPlace->top);
  // The words' bottom stays where the form puts it, so the words' label gets shorter as the facts
  // grow.
  const int wordsBottom = wordsPlace->top + wordsPlace->height;
  facts->moveTwips(factsPlace->left, factsPlace->top, factsPlace->width, factsHeight);
  heading->moveTwips(headingPlace->left, headingTop, headingPlace->width, headingPlace->height);
  words->moveTwips(wordsPlace->left, wordsTop, wordsPlace->width, wordsBottom - wordsTop);
}

void frmCharacterCard::playOrPause() {
  // Leaving writing mode first shows every stroke, so play then starts again from the first
  // stroke.
  if (writing_) toggleWriting();
  if (animation_.isPlaying()) animation_.pause();
  else animation_.play();
  showFrame();
}

void frmCharacterCard::step() {
  if (writing_) toggleWriting();
  // At the end, a step starts over and draws the first stroke whole.
  if (animation_.isFinished()) animation_.restart();
  animation_.step();
  showFrame();
}

void frmCharacterCard::nextSpeed() {
  animation_.nextSpeed();
  updateButtons();
}

void frmCharacterCard::toggleWriting() {
  // A character without strokes has nothing to write.
  if (animation_.strokeCount() == 0) return;
  writing_ = !writing_;
  misses_ = 0;
  // Writing starts from an empty square; going back to watching shows the whole character.
  if (writing_) animation_.restart();
  else animation_.showAll();
  if (auto* view = cardControl<platform::StrokeOrderView>(controls(), "strokeOrder")) {
    view->setWriting(writing_);
    view->setHint(-1);
    if (writing_) view->setFocus();
  }
  showFrame();
  if (writing_) setStatus(programText(kWriteNext).arg(1).arg(animation_.strokeCount()));
}

void frmCharacterCard::strokeDrawn(const platform::Polyline& drawn) {
  // Drawings are ignored outside writing mode, without an entry, or once every stroke is written.
  if (!writing_ || !entry_ || animation_.isFinished()) return;
  const int stroke = animation_.complete();
  const int count = animation_.strokeCount();
  auto* view = cardControl<platform::StrokeOrderView>(controls(), "strokeOrder");
  // The stroke asked for is the next one not yet complete. The animation counts entry_->strokes
  // and is not finished, so the index is in range.
  const cards::StrokeVerdict verdict = cards::judgeStroke(drawn, entry_->strokes[stroke].median);
  if (verdict == cards::StrokeVerdict::Matched) {
    misses_ = 0;
    // step() completes exactly this one stroke and moves on to the next.
    animation_.step();
    if (view) view->setHint(-1);
    showFrame();
    setStatus(animation_.isFinished() ? programText(kAllWritten).arg(count)
                                      : programText(kMatched).arg(stroke + 1).arg(stroke + 2));
    return;
  }
  ++misses_;
  if (view) {
    // A miss shows the drawn line and hints at the stroke asked for. The animation stays put, so
    // the same stroke is asked for again.
    view->showMiss(drawn);
    view->setHint(stroke);
  }
  // Any verdict that is not TooShort or WrongPlace is WrongDirection here, since Matched has
  // already returned.
  const char16_t* why = verdict == cards::StrokeVerdict::TooShort     ? kTooShort
                        : verdict == cards::StrokeVerdict::WrongPlace ? kWrongPlace
                                                                      : kWrongDirection;
  setStatus(programText(why).arg(stroke + 1));
}

QString frmCharacterCard::strokeStatus() const {
  auto* label = cardControl<platform::Label>(controls(), "lblStrokeStatus");
  return label ? label->Caption() : QString();
}

void frmCharacterCard::tick(int elapsedMs) {
  animation_.advance(elapsedMs);
  showFrame();
}

void frmCharacterCard::showFrame() {
  auto* view = cardControl<platform::StrokeOrderView>(controls(), "strokeOrder");
  if (!view) return;
  // The view draws the complete strokes, plus the given part of the next one.
  view->setFrame(animation_.complete(), animation_.partial());
  // The view's clock runs only while playing, so ticks stop once advance() ends play after the
  // last stroke.
  view->setTicking(animation_.isPlaying());
  updateButtons();
  const int count = animation_.strokeCount();
  // In writing mode the status is set by toggleWriting() and strokeDrawn(); without strokes it is
  // set by load().
  if (writing_ || count == 0) return;
  // The stroke being drawn while playing; the last one drawn once paused.
  const int shown = animation_.isPlaying() ? animation_.complete() + 1 : std::max(animation_.complete(), 1);
  setStatus(animation_.isFinished() ? programText(kAllShown).arg(count) : programText(kShowing).arg(shown).arg(count));
}

void frmCharacterCard::setStatus(const QString& text) {
  auto* label = cardControl<platform::Label>(controls(), "lblStrokeStatus");
  // The caption is set only when the text changes.
  if (label && label->Caption() != text) label->setCaption(text);
}

void frmCharacterCard::updateButtons() {
  const platform::StoredForm* form = controls();
  if (!form) return;
  // Without strokes, all four animation buttons are disabled.
  const bool animated = animation_.strokeCount() > 0;
  const auto set = [form, animated](const char* name, const QString& caption) {
    if (auto* button = findControl<ctlAButton>(*form, name)) {
      if (button->Caption() != caption) button->setCaption(caption);
      if (button->Enabled() != animated) button->setEnabled(animated);
    }
  };
  set("cmdPlay", programText(animation_.isPlaying() ? kPauseCaption : kPlayCaption));
  set("cmdStep", programText(kStepCaption));
  // Each speed must have a name, or speedIndex() could index past kSpeedNames.
  static_assert(std::size(kSpeedNames) == std::size(cards::StrokeAnimation::kSpeeds));
  set("cmdSpeed", programText(kSpeedCaption).arg(programText(kSpeedNames[animation_.speedIndex()])));
  set("cmdWrite", programText(writing_ ? kWatchCaption : kWriteCaption));
}

// The readings coloured by tone and the HSK level, as the learner's tools give them.
void frmCharacterCard::showLearning(const QString& readings) {
  platform::Label* pinyin = pinyinLabel();
  platform::Label* slot = learnSlot();
  if (!pinyin || !slot) return;
  // Without learning tools the readings show plain, and the level mark stays hidden as setUp()
  // left it.
  if (!learning_) {
    pinyin->setCaption(readings);
    return;
  }
  pinyin->setRichCaption(learning::toneColouredHtml(readings, learning_->toneColours()), readings);
  // The level is looked up by the first UTF-16 unit only; an empty character gives a null QChar.
  const int level = learning_->levels().characterLevel(character_.isEmpty() ? QChar() : character_[0]);
  slot->setCaption(learning::levelMark(level));
  slot->setAccessibleName(learning::levelName(level));
  // A level of 0 leaves the mark hidden.
  slot->setVisible(level > 0);
}

}  // namespace Tavrel
