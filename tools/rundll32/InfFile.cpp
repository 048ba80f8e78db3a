// SPDX-License-Identifier: MIT
#include "InfFile.h"

#include "platform/CodePage.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>

#include <vector>

namespace inf {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// One field as it is read: its characters, and which of them came from inside quotes (those are
// never trimmed).
struct Field {
  QString text;
  std::vector<bool> quoted;

  void add(QChar c, bool inQuotes) {
    text += c;
    quoted.push_back(inQuotes);
  }
  QString trimmed() const {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && !quoted[start] && isBlank(text[start])) ++start;
    while (end > start && !quoted[end - 1] && isBlank(text[end - 1])) --end;
    return text.sliced(start, end - start);
  }
};

// Cuts a logical line into its key and fields.
InfLine splitLine(const QString& line) {
  InfLine result;
  QList<Field> fields(1);
  bool inQuotes = false;
  bool keySeen = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'"') {
      if (inQuotes && i + 1 < line.size() && line[i + 1] == u'"') {
        fields.last().add(c, true);
        ++i;
      } else {
        inQuotes = !inQuotes;
      }
    } else if (inQuotes) {
      fields.last().add(c, true);
    } else if (c == u';') {
      break;
    } else if (c == u'=' && !keySeen && fields.size() == 1) {
      result.key = fields.last().trimmed();
      fields.last() = Field();
      keySeen = true;
    } else if (c == u',') {
      fields.append(Field());
    } else {
      fields.last().add(c, false);
    }
  }
  for (const Field& field : fields) result.values.append(field.trimmed());
  if (result.values.size() == 1 && result.values.first().isEmpty() && !keySeen) result.values.clear();
  return result;
}

// The text of a physical line up to its comment, for spotting the continuation mark.
QString withoutComment(const QString& line) {
  bool inQuotes = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'"') inQuotes = !inQuotes;
    else if (line[i] == u';' && !inQuotes) return line.left(i);
  }
  return line;
}

constexpr qint64 kChunkBytes = 64 * 1024;

using Encoding = TextEncoding;

// The encoding of an INF file and the length of its byte order mark: UTF-16 by its mark, UTF-8
// with or without one when all of the file is valid UTF-8, and otherwise code page 936, the other
// encoding INF files are commonly written in. Reads the whole file once, in chunks.
std::optional<DetectedEncoding> detectEncoding(QIODevice& device) {
  if (!device.seek(0)) return std::nullopt;
  const QByteArray start = device.peek(3);
  if (start.startsWith("\xFF\xFE")) return DetectedEncoding{Encoding::Utf16LE, 2};
  if (start.startsWith("\xFE\xFF")) return DetectedEncoding{Encoding::Utf16BE, 2};
  QStringDecoder utf8(QStringConverter::Utf8);  // keeps a character cut by a chunk's end
  while (!device.atEnd()) {
    const QByteArray chunk = device.read(kChunkBytes);
    if (chunk.isEmpty()) return std::nullopt;  // a read error
    const QString decoded = utf8(chunk);
    if (utf8.hasError()) return DetectedEncoding{Encoding::CodePage936, 0};
  }
  return DetectedEncoding{Encoding::Utf8, start.startsWith("\xEF\xBB\xBF") ? 3 : 0};
}

// The physical lines of a file, without their line breaks (LF, CR LF or a lone CR), read from the
// device a chunk at a time.
class PhysicalLines {
 public:
  PhysicalLines(QIODevice& device, Encoding encoding) : device_(device), encoding_(encoding) {
    if (encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE)
      utf16_ = QStringDecoder(encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
  }

  // The next line; false at the end of the file or on an error (then `error` says which).
  bool next(QString& line, QString& error) {
    for (;;) {
      if (skipLineFeed_ && pos_ < text_.size()) {
        if (text_[pos_] == u'\n') ++pos_;
        skipLineFeed_ = false;
      }
      qsizetype end = pos_;
      while (end < text_.size() && text_[end] != u'\n' && text_[end] != u'\r') ++end;
      if (end - pos_ > kMaxLineLength) {
        error = QStringLiteral("a line is longer than %1 characters").arg(kMaxLineLength);
        return false;
      }
      if (end < text_.size()) {
        line = text_.sliced(pos_, end - pos_);
        skipLineFeed_ = text_[end] == u'\r';
        pos_ = end + 1;
        return true;
      }
      if (atEnd_) {
        if (pos_ == text_.size()) return false;
        line = text_.sliced(pos_);
        pos_ = text_.size();
        return true;
      }
      if (!refill(error)) return false;
    }
  }

 private:
  // Appends the next chunk's text to what is left of the current one.
  bool refill(QString& error) {
    text_.remove(0, pos_);
    pos_ = 0;
    const QByteArray chunk = device_.read(kChunkBytes);
    if (chunk.isEmpty() && !device_.atEnd()) {
      error = QStringLiteral("cannot read: %1").arg(device_.errorString());
      return false;
    }
    atEnd_ = device_.atEnd();
    if (utf16_.isValid()) {
      text_ += utf16_(chunk);
      return true;
    }
    // Line breaks never occur inside a character of UTF-8 or code page 936, so text up to the
    // last one decodes on its own; the bytes after it wait for the next chunk.
    carry_ += chunk;
    qsizetype cut = carry_.size();
    if (!atEnd_) {
      while (cut > 0 && carry_[cut - 1] != '\n' && carry_[cut - 1] != '\r') --cut;
      if (cut == 0 && carry_.size() > kMaxLineLength * 4) cut = carry_.size();  // reported as too long
    }
    const QByteArrayView bytes(carry_.constData(), cut);
    text_ += encoding_ == Encoding::Utf8 ? QString::fromUtf8(bytes) : platform::fromAnsi(bytes);
    carry_.remove(0, cut);
    return true;
  }

  QIODevice& device_;
  Encoding encoding_;
  QStringDecoder utf16_;
  QByteArray carry_;  // bytes read but not yet decoded
  QString text_;      // decoded text not yet given out, from pos_
  qsizetype pos_ = 0;
  bool atEnd_ = false;
  bool skipLineFeed_ = false;  // the last line ended with CR: a LF right after belongs to it
};

}  // namespace

InfFile InfFile::parse(const QByteArray& bytes) {
  InfFile file;
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QString unused;
  file.read(buffer, [](const QString&, const InfLine*) { return true; }, unused);
  return file;
}

bool InfFile::read(QIODevice& device, const Keep& keep, QString& error) {
  error.clear();
  if (!encoding_) encoding_ = detectEncoding(device);
  if (!encoding_ || !device.seek(encoding_->markBytes)) {
    error = QStringLiteral("cannot read: %1").arg(device.errorString());
    return false;
  }
  PhysicalLines lines(device, encoding_->encoding);
  QList<InfLine>* current = nullptr;  // the section being kept, if any
  QString currentName;
  QString pending;
  QString physical;
  while (lines.next(physical, error)) {
    const QString code = withoutComment(physical).trimmed();
    if (code.endsWith(u'\\')) {
      if (pending.size() + code.size() > kMaxLineLength) {
        error = QStringLiteral("a continued line is longer than %1 characters").arg(kMaxLineLength);
        return false;
      }
      pending += code.chopped(1) + u' ';
      continue;
    }
    const QString line = (pending + physical).trimmed();
    pending.clear();
    if (line.startsWith(u'[')) {
      const qsizetype close = line.indexOf(u']');
      const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toLower();
      current = keep(name, nullptr) ? &sections_[name] : nullptr;
      currentName = name;
      continue;
    }
    if (!current) continue;  // lines before the first section belong to none
    InfLine parsed = splitLine(line);
    if (parsed.key.isEmpty() && parsed.values.isEmpty()) continue;
    if (keep(currentName, &parsed)) current->append(std::move(parsed));
  }
  return error.isEmpty();
}

bool InfFile::hasSection(const QString& name) const { return sections_.count(name.trimmed().toLower()) > 0; }

QList<InfLine> InfFile::lines(const QString& name) const {
  const auto found = sections_.find(name.trimmed().toLower());
  return found == sections_.end() ? QList<InfLine>() : found->second;
}

std::optional<QStringList> InfFile::values(const QString& section, const QString& key) const {
  for (const InfLine& line : lines(section)) {
    if (line.key.compare(key, Qt::CaseInsensitive) == 0) return line.values;
  }
  return std::nullopt;
}

}  // namespace inf
