// SPDX-License-Identifier: MIT
#pragma once
// Saying a word aloud with espeak-ng's pinyin voice (a separate program, started for each word:
// it is GPL and never linked), and the speak buttons that do it. Without espeak-ng a press says
// which Debian package to install; nothing else is affected.
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ctlAButton;

namespace platform {
class SpeechProcess;
}

namespace Tavrel::learning {

// A word and its reading as the lexicons write them.
struct SpokenWord {
  QString word;
  QString reading;
};

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  enum class Outcome { Speaking, NothingToSay, NotInstalled, Failed };
  // Says the word; with espeak-ng missing, returns NotInstalled and starts nothing.
  Outcome say(const SpokenWord& word);
  // Readies the voice so that the next word starts at once, once the window has drawn the word
  // that was just shown.
  void prepare();
  // The process behind the voice, made at first use (for measuring).
  platform::SpeechProcess& process();

 private:
  std::unique_ptr<platform::SpeechProcess> process_;
};

// The message of a press without espeak-ng: which package to install.
QString speechMissingMessage();

// The caption of every speak button, with its access key (Alt+P).
QString speakCaption();

// Makes `button` a speak button: its caption, and a click that says the word `current` gives
// (nothing when it gives none) or tells the user what to install.
void makeSpeakButton(ctlAButton& button, Speaker& speaker, std::function<std::optional<SpokenWord>()> current);

// Says the word, telling the user what to install when espeak-ng is missing.
void speakOrExplain(Speaker& speaker, const SpokenWord& word);

}  // namespace Tavrel::learning
