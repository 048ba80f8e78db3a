// SPDX-License-Identifier: MIT
#include "Console.h"

#include <cstdio>

namespace platform {
namespace {

// Encodes with the locale's 8-bit encoding, not code page 936, and flushes after every write so
// each message appears at once, in order with the other stream.
void write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

// Starts at 1 to skip the program's name; each argument is decoded as the locale encodes it, never
// through fromAnsi.
QStringList programArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

void writeStandardOutput(const QString& text) { write(stdout, text); }
void writeStandardError(const QString& text) { write(stderr, text); }

}  // namespace platform
