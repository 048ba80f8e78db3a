// SPDX-License-Identifier: MIT
#include "Espeak.h"

#include "EnglishPhonetic.h"

#include <QProcess>

namespace lxdtool {
namespace {

// The number of words sent to one espeak-ng run.
constexpr qsizetype kBatch = 4000;

// The lines espeak-ng prints for `words`, one clause a line; nullopt when it cannot run.
std::optional<QStringList> espeakLines(const QString& program, const QStringList& words, QString& error) {
  // Feeds the words on stdin, one per line, to a quiet (-q) IPA run with the English voice, and
  // waits without a time limit. A crash or a nonzero exit gives an error with espeak-ng's stderr.
  QProcess process;
  process.start(program, {QStringLiteral("-q"), QStringLiteral("--ipa"), QStringLiteral("-v"), QStringLiteral("en")});
  if (!process.waitForStarted()) {
    error = QStringLiteral("cannot run %1: %2 (Debian package espeak-ng)").arg(program, process.errorString());
    return std::nullopt;
  }
  process.write((words.join(u'\n') + u'\n').toUtf8());
  process.closeWriteChannel();
  process.waitForFinished(-1);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    error = QStringLiteral("%1 failed: %2").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

bool espeakTranscriptions(const QString& program, const QStringList& words, QHash<QString, QString>& ipa,
                          QString& error) {
  // When a batch prints exactly one line per word, line i is taken as word i's. Otherwise each
  // word of the batch is run alone, and its lines are joined with a blank. Any failed run returns
  // false at once, and `ipa` keeps whatever was inserted before the failure.
  for (qsizetype at = 0; at < words.size(); at += kBatch) {
    const QStringList batch = words.mid(at, kBatch);
    const auto lines = espeakLines(program, batch, error);
    if (!lines) return false;
    for (qsizetype i = 0; i < batch.size(); ++i) {
      if (lines->size() == batch.size()) {
        ipa.insert(batch[i], ipaFromEspeak(lines->at(i)));
        continue;
      }
      const auto alone = espeakLines(program, {batch[i]}, error);
      if (!alone) return false;
      ipa.insert(batch[i], ipaFromEspeak(alone->join(u' ')));
    }
  }
  return true;
}

}  // namespace lxdtool
