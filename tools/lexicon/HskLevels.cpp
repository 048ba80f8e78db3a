// SPDX-License-Identifier: MIT
#include "HskLevels.h"

#include "Sqlite.h"

#include "platform/CodePage.h"

#include <QSet>

#include <map>

namespace lxdtool {
namespace {

struct Levels {
  int word = 0;
  int character = 0;
};

// A kept value of 0 means no level yet, so the first level always sticks and later only a lower
// one replaces it: kept 0 then level 4 gives 4, then 2 gives 2, then 5 leaves 2.
void keepLowest(int& kept, int level) {
  if (kept == 0 || level < kept) kept = level;
}

}  // namespace

bool readHskWords(const QString& databasePath, QHash<QString, int>& levels, QString& error) {
  const Database db = openDatabase(databasePath, error);
  if (!db) return false;
  const Statement statement = prepare(db.get(), "SELECT simplified, level FROM Words", databasePath, error);
  if (!statement) return false;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const QString word = columnText(statement.get(), 0).trimmed();
    const int level = sqlite3_column_int(statement.get(), 1);
    // Rows with an empty word or a level outside 1 to 6 are dropped without a message.
    if (word.isEmpty() || level < 1 || level > 6) continue;
    // A new key starts at 0 through `operator[]`, so keepLowest stores the first level it sees.
    int& kept = levels[word];
    keepLowest(kept, level);
  }
  // The loop stops at the first result that is not a row, and anything but SQLITE_DONE there is a
  // read error.
  if (step != SQLITE_DONE) {
    error = QStringLiteral("reading %1 failed: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db.get())));
    return false;
  }
  return true;
}

int addTraditionalForms(QHash<QString, int>& levels, const QList<CedictEntry>& entries) {
  QSet<QString> simplifiedForms;
  // All simplified forms are gathered first, so the test below sees every entry whatever the order
  // of the entries.
  for (const CedictEntry& e : entries) simplifiedForms.insert(e.simplified);
  QHash<QString, int> traditional;
  for (const CedictEntry& e : entries) {
    const int level = levels.value(e.simplified);
    // Skipped: words without a level, entries whose two forms are the same, and traditional forms
    // that also stand as a simplified form of some entry.
    if (level == 0 || e.traditional == e.simplified || simplifiedForms.contains(e.traditional)) continue;
    keepLowest(traditional[e.traditional], level);
  }
  for (auto it = traditional.cbegin(); it != traditional.cend(); ++it) levels.insert(it.key(), it.value());
  // The count is of distinct traditional forms, not of the entries that gave them.
  return int(traditional.size());
}

QByteArray levelsFile(const QHash<QString, int>& wordLevels, int& skipped) {
  std::map<QByteArray, Levels> lines;  // sorted by the bytes of the text
  // Empty for text that does not come back unchanged from the code page or that holds a tab or
  // newline, either of which would break the line format.
  const auto bytesOf = [&skipped](const QString& text) -> QByteArray {
    const QByteArray bytes = platform::toAnsi(text);
    if (platform::fromAnsi(bytes) != text || bytes.contains('\t') || bytes.contains('\n')) return {};
    return bytes;
  };
  for (auto it = wordLevels.cbegin(); it != wordLevels.cend(); ++it) {
    const QByteArray word = bytesOf(it.key());
    if (word.isEmpty()) {
      ++skipped;
      continue;
    }
    keepLowest(lines[word].word, it.value());
    // Each Han character of an encodable word also gets a line, and a character that fails to
    // encode is dropped without adding to `skipped`.
    for (QChar c : it.key())
      if (c.script() == QChar::Script_Han)
        if (const QByteArray character = bytesOf(QString(c)); !character.isEmpty())
          keepLowest(lines[character].character, it.value());
  }
  QByteArray file;
  for (const auto& [text, levels] : lines)
    file += text + '\t' + char('0' + levels.word) + char('0' + levels.character) + "\r\n";
  return file;
}

}  // namespace lxdtool
