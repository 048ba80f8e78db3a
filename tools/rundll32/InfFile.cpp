#include "InfFile.h"

#include "platform/CodePage.h"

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

// The text of an INF file: UTF-16 after its byte order mark, UTF-8 (with or without the mark), and
// otherwise code page 936, the other encoding INF files are commonly written in.
QString decodedText(const QByteArray& bytes) {
  const auto decoded = [&](QStringConverter::Encoding encoding, qsizetype skip) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return QString(decoder(QByteArrayView(bytes).sliced(skip)));
  };
  if (bytes.startsWith("\xFF\xFE")) return decoded(QStringConverter::Utf16LE, 2);
  if (bytes.startsWith("\xFE\xFF")) return decoded(QStringConverter::Utf16BE, 2);
  if (bytes.startsWith("\xEF\xBB\xBF")) return decoded(QStringConverter::Utf8, 3);
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = utf8(bytes);
  return utf8.hasError() ? platform::fromAnsi(bytes) : text;
}

}  // namespace

InfFile InfFile::parse(const QByteArray& bytes) {
  InfFile file;
  QString text = decodedText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');

  QList<InfLine>* current = nullptr;
  QString pending;
  for (const QString& physical : text.split(u'\n')) {
    const QString code = withoutComment(physical).trimmed();
    if (code.endsWith(u'\\')) {
      pending += code.chopped(1) + u' ';
      continue;
    }
    const QString line = (pending + physical).trimmed();
    pending.clear();
    if (line.startsWith(u'[')) {
      const qsizetype close = line.indexOf(u']');
      const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toLower();
      current = &file.sections_[name];
      continue;
    }
    if (!current) continue;  // lines before the first section belong to none
    InfLine parsed = splitLine(line);
    if (parsed.key.isEmpty() && parsed.values.isEmpty()) continue;
    current->append(std::move(parsed));
  }
  return file;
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
