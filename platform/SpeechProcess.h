// SPDX-License-Identifier: MIT
#pragma once
// A speech program run as a process of its own: the text reaches it on its standard input, one
// line per utterance, never through a shell or its command line. Starting the program and
// loading its voice take longer than saying a word, so one process is started ahead and waits
// for its line; it says one utterance and ends, and the next waits once it has. A new utterance
// ends the one still under way. Nothing is looked up or started before the first call.
// Stopping a process ends it at once (it is killed): it holds nothing that could be lost.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;
class QProcess;

namespace platform {

class SpeechProcess {
 public:
  // `program` is a name looked up on PATH or a path; `arguments` choose the voice.
  SpeechProcess(QString program, QStringList arguments);
  ~SpeechProcess();
  SpeechProcess(const SpeechProcess&) = delete;
  SpeechProcess& operator=(const SpeechProcess&) = delete;

  // True when the program is installed.
  bool available();
  // Starts the process that waits for the next utterance, unless one is waiting already.
  void prepare();
  // The same once the event loop has run for `milliseconds` (the window has drawn what it was
  // drawing); a later call or the end of this object drops a start not yet made.
  void prepareLater(int milliseconds);
  // Ends any utterance under way and starts saying `text` (line breaks count as blanks). False
  // when the program is missing or could not be started.
  bool say(const QString& text);
  // Ends the utterance under way, if any.
  void stop();
  bool speaking() const;

  // Instead of playing it, the program writes the sound to its standard output, handed to
  // `sink` as it comes (for measuring: "--stdout" for espeak-ng). Applies to processes started
  // from now on.
  void captureOutput(QStringList extraArguments, std::function<void(const QByteArray&)> sink);

 private:
  std::unique_ptr<QProcess> start();

  QString program_;
  QStringList arguments_;
  QString found_;  // the program's path once found
  QStringList captureArguments_;
  std::function<void(const QByteArray&)> sink_;
  std::unique_ptr<QProcess> waiting_;   // started ahead, waits for its line
  std::unique_ptr<QProcess> speaking_;  // saying an utterance
  std::unique_ptr<QObject> pendingStart_;  // owns the timer of prepareLater
};

}  // namespace platform
