// SPDX-License-Identifier: MIT
#include "dictionary/learning/Speaker.h"

#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "dictionary/learning/SpokenPinyin.h"
#include "platform/MessageBox.h"
#include "platform/SpeechProcess.h"

namespace Tavrel::learning {
namespace {

constexpr char kSpeechProgram[] = "espeak-ng";
constexpr char kPinyinVoice[] = "cmn-latn-pinyin";
// Long enough for the window to draw a look-up's result before the voice's process starts.
constexpr int kReadyAfterMs = 100;
constexpr char16_t kSpeakCaption[] = u"朗读(&P)";
constexpr char16_t kSpeakTitle[] = u"朗读";
constexpr char16_t kSpeechMissing[] =
    u"朗读需要语音合成程序 espeak-ng。请安装 Debian 软件包 espeak-ng（apt install espeak-ng）后再试。";

}  // namespace

Speaker::Speaker() = default;
Speaker::~Speaker() = default;

// The process object is created at the first prepare() or say() and reused after that.
platform::SpeechProcess& Speaker::process() {
  if (!process_)
    process_ = std::make_unique<platform::SpeechProcess>(
        QString::fromLatin1(kSpeechProgram), QStringList{QStringLiteral("-v"), QString::fromLatin1(kPinyinVoice)});
  return *process_;
}

// Preparation waits kReadyAfterMs so the window can draw before the voice's process starts.
void Speaker::prepare() { process().prepareLater(kReadyAfterMs); }

Speaker::Outcome Speaker::say(const SpokenWord& word) {
  const QString text = spokenPinyin(word.word, word.reading);
  // Checked before availability, so a word with no readable syllable gives NothingToSay even when
  // espeak-ng is missing.
  if (text.isEmpty()) return Outcome::NothingToSay;
  // Availability is checked before say(), so NotInstalled never starts a process.
  if (!process().available()) return Outcome::NotInstalled;
  return process().say(text) ? Outcome::Speaking : Outcome::Failed;
}

QString speechMissingMessage() { return programText(kSpeechMissing); }

QString speakCaption() { return programText(kSpeakCaption); }

void speakOrExplain(Speaker& speaker, const SpokenWord& word) {
  // Only NotInstalled shows a message; NothingToSay and Failed pass silently.
  if (speaker.say(word) == Speaker::Outcome::NotInstalled)
    platform::MsgBox(speechMissingMessage(), platform::vbOKOnly + platform::vbInformation, programText(kSpeakTitle));
}

void makeSpeakButton(ctlAButton& button, Speaker& speaker, std::function<std::optional<SpokenWord>()> current) {
  button.setCaption(speakCaption());
  // The Speaker is captured by reference and must outlive the button's Click handler. `current` is
  // called at each click, so the word spoken is the one current at that moment.
  button.events.Click = [&speaker, current = std::move(current)] {
    if (const auto word = current()) speakOrExplain(speaker, *word);
  };
}

}  // namespace Tavrel::learning
