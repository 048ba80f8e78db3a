// SPDX-License-Identifier: MIT
#pragma once
// Processes: this program's own arguments, starting other programs, and waiting for one while the
// windows stay responsive. Programs are started directly, never through a shell: the program path
// and each argument reach the new process as they are, blanks and quotes included.
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The arguments this program was started with, without the program's own name.
QStringList programArguments();
// Test seam: replaces what programArguments returns.
void setProgramArguments(const QStringList& arguments);

// Starts `program` (a path; "\" counts as a separator) with `arguments` and does not wait for it.
// The new process inherits the standard streams and the current folder, and outlives this one.
// Returns its process id, or 0 when it could not be started.
qint64 startProgram(const QString& program, const QStringList& arguments);

// Starts `program` with `arguments` attached to this process and returns when it has ended. While
// it runs, window events are handled as they arrive (a click on a close box, a repaint), and the
// thread sleeps in between: waiting costs no processor time. The yield of DoEvents runs once the
// process has started, so a handler may act while the process runs.
// Returns the exit code, or nothing when the program could not be started or did not exit normally.
// If this program ends while waiting, the started process keeps running on its own.
std::optional<int> runProgramAndWait(const QString& program, const QStringList& arguments);

}  // namespace platform
