// SPDX-License-Identifier: MIT
#include "CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// One iconv descriptor per direction, opened on first use and reset before each conversion.
// The programs convert on their one user-interface thread; thread_local keeps other threads safe.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as possible; returns false on a bad or incomplete sequence at `in`.
  bool run(char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
  }

 private:
  iconv_t cd_;
};

Converter& encoder() {
  thread_local Converter c("CP936", "UTF-16LE");
  return c;
}

Converter& decoder() {
  thread_local Converter c("UTF-16LE", "CP936");
  return c;
}

}  // namespace

QByteArray toAnsi(QStringView text) {
  QByteArray result;
  if (text.isEmpty()) return result;
  Converter& conv = encoder();
  if (!conv.valid()) return result;

  // At most two bytes per UTF-16 unit.
  result.resize(text.size() * 2);
  char* in = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
  size_t inLeft = text.size() * sizeof(char16_t);
  char* out = result.data();
  size_t outLeft = result.size();
  while (inLeft > 0) {
    if (conv.run(in, inLeft, out, outLeft)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // One "?" for the character that does not encode: two units for a valid surrogate pair.
    const auto* unit = reinterpret_cast<const char16_t*>(in);
    size_t units = 1;
    if (inLeft >= 4 && QChar::isHighSurrogate(unit[0]) && QChar::isLowSurrogate(unit[1])) units = 2;
    *out++ = '?';
    --outLeft;
    in += units * 2;
    inLeft -= units * 2;
  }
  result.truncate(out - result.data());
  return result;
}

QString fromAnsi(QByteArrayView bytes) {
  QString result;
  if (bytes.isEmpty()) return result;
  Converter& conv = decoder();
  if (!conv.valid()) return result;

  // At most one UTF-16 unit per byte (code page 936 has no characters beyond the BMP
  // in glibc's table; GB18030's four-byte forms are not part of it).
  result.resize(bytes.size());
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* out = reinterpret_cast<char*>(result.data());
  size_t outLeft = result.size() * sizeof(char16_t);
  while (inLeft > 0) {
    if (conv.run(in, inLeft, out, outLeft)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // The byte at `in` starts no valid sequence: replace that one byte and go on after it.
    *reinterpret_cast<char16_t*>(out) = kReplacement;
    out += 2;
    outLeft -= 2;
    ++in;
    --inLeft;
  }
  result.truncate((out - reinterpret_cast<char*>(result.data())) / 2);
  return result;
}

}  // namespace platform
