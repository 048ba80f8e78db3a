// SPDX-License-Identifier: MIT
#include "SpeechProcess.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace platform {
namespace {

// A null pointer counts as not running, as does a process that has already finished.
bool running(const std::unique_ptr<QProcess>& process) {
  return process && process->state() != QProcess::NotRunning;
}

// The finished connection is cut before the kill, so ending the speaking process does not run the
// handler from say, which would start a new waiting process. The wait means the process has ended
// before its object is destroyed.
void end(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  QObject::disconnect(process.get(), &QProcess::finished, nullptr, nullptr);
  if (process->state() != QProcess::NotRunning) {
    process->kill();
    process->waitForFinished();
  }
  process.reset();
}

}  // namespace

SpeechProcess::SpeechProcess(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments)) {}

// The timer's context object goes first, so a start queued by prepareLater cannot call prepare on
// an object being destroyed.
SpeechProcess::~SpeechProcess() {
  pendingStart_.reset();
  end(speaking_);
  end(waiting_);
}

bool SpeechProcess::available() {
  // Looked up again while missing: a program installed meanwhile is found at the next press.
  if (found_.isEmpty()) found_ = QStandardPaths::findExecutable(program_);
  return !found_.isEmpty();
}

// Uses found_, so available() must have succeeded first; prepare ensures this. Returns null when
// the program cannot be started.
std::unique_ptr<QProcess> SpeechProcess::start() {
  auto process = std::make_unique<QProcess>();
  process->setProgram(found_);
  // The voice arguments come first, then any capture arguments.
  process->setArguments(arguments_ + captureArguments_);
  process->setStandardErrorFile(QProcess::nullDevice());
  if (sink_) {
    QProcess* p = process.get();
    // The connection's context is the process itself, so it goes when the process is destroyed.
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [this, p] { sink_(p->readAllStandardOutput()); });
  } else {
    process->setStandardOutputFile(QProcess::nullDevice());
  }
  // Opened for writing as well, because the utterance goes to the program's standard input.
  process->start(QIODevice::ReadWrite);
  if (!process->waitForStarted()) return nullptr;
  return process;
}

// end clears a waiting process that has already exited before a new one replaces it.
void SpeechProcess::prepare() {
  if (running(waiting_) || !available()) return;
  end(waiting_);
  waiting_ = start();
}

void SpeechProcess::prepareLater(int milliseconds) {
  // Replacing the context object destroys the earlier one and cancels its timer, so only the
  // latest delayed start runs.
  pendingStart_ = std::make_unique<QObject>();
  QTimer::singleShot(milliseconds, pendingStart_.get(), [this] { prepare(); });
}

bool SpeechProcess::say(const QString& text) {
  // The current utterance is ended before anything else. prepare then starts a waiting process at
  // once if none is ready.
  end(speaking_);
  prepare();
  if (!running(waiting_)) return false;
  // waiting_ is now empty until the finished handler below calls prepare again.
  speaking_ = std::move(waiting_);
  QString line = text;
  // The program reads one line per utterance, so "a\nb" is sent as "a b".
  line.replace(u'\n', u' ').replace(u'\r', u' ');
  speaking_->write((line + u'\n').toUtf8());
  // The process ends once it has said its line; then the next one is started to wait.
  speaking_->closeWriteChannel();
  QObject::connect(speaking_.get(), &QProcess::finished, speaking_.get(), [this] { prepare(); });
  return true;
}

void SpeechProcess::stop() { end(speaking_); }

bool SpeechProcess::speaking() const { return running(speaking_); }

// The waiting process was started with the old arguments and sink, so it is ended. An utterance
// already under way keeps its old output.
void SpeechProcess::captureOutput(QStringList extraArguments, std::function<void(const QByteArray&)> sink) {
  captureArguments_ = std::move(extraArguments);
  sink_ = std::move(sink);
  end(waiting_);
}

}  // namespace platform
