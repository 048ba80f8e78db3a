// SPDX-License-Identifier: MIT
#pragma once
// What every benchmark reports beside its timings: the median of its runs, the machine's load and
// a process's memory, as Linux shows them under /proc.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench {

// The middle value of the runs (the upper one of an even count); -1 when there are none.
inline double median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The load average of the last minute; -1 when it cannot be read.
inline double loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// A field of a process's status in kB ("VmRSS:", "VmHWM:"); this process's unless `pid` is given.
// -1 when it cannot be read.
inline long statusKb(const char* field, const QString& pid = QStringLiteral("self")) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
  return -1;
}

}  // namespace bench
