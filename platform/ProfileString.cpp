#include "ProfileString.h"

#include "CodePage.h"
#include "FileSystem.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView s) {
  while (!s.isEmpty() && isBlank(s.front())) s = s.sliced(1);
  while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
  return s;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }

// Names compare without regard to the case of ASCII letters. A double-byte character is compared
// as it stands: its trail byte may fall in the ASCII letter range and must not be folded.
bool sameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (asciiLower(a[i]) != asciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

QByteArrayView unquoted(QByteArrayView value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.sliced(1, value.size() - 2);
  return value;
}

// Walks the lines of a text; lines end at CR LF, LF or CR. The next CR and LF are found with
// memchr and remembered, so the walk stays linear and fast on files of several megabytes.
class LineScanner {
 public:
  explicit LineScanner(QByteArrayView text) : p_(text.data()), end_(p_ + text.size()) {}

  bool next(QByteArrayView& line) {
    if (p_ >= end_) return false;
    if (nextCr_ < p_) nextCr_ = find('\r');
    if (nextLf_ < p_) nextLf_ = find('\n');
    const char* eol = std::min(nextCr_, nextLf_);
    line = QByteArrayView(p_, eol - p_);
    p_ = eol;
    if (p_ < end_ && *p_ == '\r') ++p_;
    if (p_ < end_ && *p_ == '\n') ++p_;
    return true;
  }

 private:
  const char* find(char c) const {
    const void* at = std::memchr(p_, c, end_ - p_);
    return at ? static_cast<const char*>(at) : end_;
  }

  const char* p_;
  const char* end_;
  const char* nextCr_ = nullptr;
  const char* nextLf_ = nullptr;
};

std::optional<QByteArrayView> findValue(QByteArrayView text, QByteArrayView section,
                                        QByteArrayView key) {
  // Most lines of a large section are rejected on their first byte, before any trimming.
  const char keyFirst = key.isEmpty() ? '\0' : asciiLower(key.front());
  bool inSection = false;
  LineScanner lines(text);
  for (QByteArrayView raw; lines.next(raw);) {
    qsizetype start = 0;
    while (start < raw.size() && isBlank(raw[start])) ++start;
    if (start == raw.size()) continue;
    const char first = raw[start];
    if (first == '[') {
      if (inSection) return std::nullopt;  // only the first matching section counts
      const QByteArrayView line = trimmed(raw.sliced(start));
      const qsizetype close = line.lastIndexOf(']');
      inSection = close > 0 && sameName(trimmed(line.sliced(1, close - 1)), section);
      continue;
    }
    if (!inSection || asciiLower(first) != keyFirst) continue;
    const QByteArrayView line = trimmed(raw.sliced(start));
    const qsizetype eq = line.indexOf('=');
    if (eq >= 0 && sameName(trimmed(line.first(eq)), key))
      return unquoted(trimmed(line.sliced(eq + 1)));
  }
  return std::nullopt;
}

// Copies `value` into the buffer, cut so that no double-byte character is split.
unsigned copyOut(QByteArrayView value, char* buffer, unsigned size) {
  if (size == 0) return 0;
  const qsizetype room = size - 1;
  qsizetype n = 0;
  while (n < value.size()) {
    const qsizetype step = (isLeadByte(static_cast<unsigned char>(value[n])) && n + 1 < value.size()) ? 2 : 1;
    if (n + step > room) break;
    n += step;
  }
  if (n > 0) std::memcpy(buffer, value.data(), n);  // an empty value may have no data at all
  buffer[n] = '\0';
  return static_cast<unsigned>(n);
}

// The text after a UTF-8 byte order mark at its start, which some editors write.
QByteArrayView withoutByteOrderMark(QByteArrayView text) {
  return text.startsWith("\xEF\xBB\xBF") ? text.sliced(3) : text;
}

}  // namespace

unsigned GetPrivateProfileStringA(QByteArrayView section, QByteArrayView key,
                                  QByteArrayView defaultValue, char* buffer, unsigned size,
                                  QByteArrayView fileName) {
  QFile file(nativePath(pathFromBytes(fileName)));
  if (file.open(QIODevice::ReadOnly)) {
    // Map the file where possible: the dictionary file is several megabytes.
    const qint64 length = file.size();
    const uchar* mapped = length > 0 ? file.map(0, length) : nullptr;
    QByteArray readAll;
    QByteArrayView text;
    if (mapped) {
      text = withoutByteOrderMark(QByteArrayView(reinterpret_cast<const char*>(mapped), length));
    } else {
      readAll = file.readAll();
      text = withoutByteOrderMark(readAll);
    }
    if (auto value = findValue(text, trimmed(section), trimmed(key)))
      return copyOut(*value, buffer, size);
  }
  QByteArrayView fallback = defaultValue;
  while (!fallback.isEmpty() && fallback.back() == ' ') fallback.chop(1);
  return copyOut(fallback, buffer, size);
}

}  // namespace platform
