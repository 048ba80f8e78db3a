// SPDX-License-Identifier: MIT
#include "Ecdict.h"

#include "Sqlite.h"

#include <algorithm>
#include <memory>

namespace lxdtool {

// Splits an exchange string such as "p:walked/i:walking" into kind-and-form pairs. Items are
// skipped when they are shorter than three characters, lack the colon, have a kind outside the
// seven letters, have an empty form, or have a form equal to the word.
QList<WordForm> parseExchange(const QString& word, QStringView exchange) {
  static const QString kinds = QStringLiteral("pdi3srt");
  QList<WordForm> forms;
  for (QStringView item : exchange.split(u'/', Qt::SkipEmptyParts)) {
    if (item.size() < 3 || item[1] != u':' || !kinds.contains(item[0])) continue;
    const QString form = item.sliced(2).trimmed().toString();
    if (!form.isEmpty() && form != word) forms.append({char(item[0].unicode()), form});
  }
  return forms;
}

// Selects rows that have a tag, a Collins or Oxford mark, or either rank within maxRank, and that
// also have a translation. Rows come in id order and are appended, and entries is not cleared
// first.
bool readEcdict(const QString& databasePath, int maxRank, QList<EnglishEntry>& entries, QString& error) {
  const Database db = openDatabase(databasePath, error);
  if (!db) return false;
  const Statement statement = prepare(db.get(),
      "SELECT word, phonetic, translation, definition, exchange, frq, bnc FROM stardict "
      "WHERE (tag <> '' OR collins > 0 OR oxford > 0 OR (frq > 0 AND frq <= ?1) "
      "OR (bnc > 0 AND bnc <= ?1)) AND translation <> '' ORDER BY id", databasePath, error);
  if (!statement) return false;
  // The one binding serves both ?1 placeholders.
  sqlite3_bind_int(statement.get(), 1, maxRank);
  int step;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const QString word = columnText(statement.get(), 0);
    const int frq = sqlite3_column_int(statement.get(), 5);
    const int bnc = sqlite3_column_int(statement.get(), 6);
    // Takes the smaller rank when both are set, otherwise the one that is set. For example, frq 0
    // and bnc 3200 give 3200, while frq 500 and bnc 3200 give 500.
    const int rank = frq > 0 && bnc > 0 ? std::min(frq, bnc) : std::max(frq, bnc);
    entries.append({word, columnText(statement.get(), 1), columnText(statement.get(), 2),
                    columnText(statement.get(), 3), parseExchange(word, columnText(statement.get(), 4)), rank});
  }
  // Any step result other than SQLITE_DONE after the last row is an error. Entries already
  // appended stay in the list.
  if (step != SQLITE_DONE) {
    error = QStringLiteral("reading %1 failed: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db.get())));
    return false;
  }
  return true;
}

// One prepared statement is reset and rebound for each word. A word with no row or an empty
// phonetic is left out of the map.
bool readPhonetics(const QString& databasePath, const QStringList& words, QHash<QString, QString>& phonetics,
                   QString& error) {
  const Database db = openDatabase(databasePath, error);
  if (!db) return false;
  const Statement statement = prepare(db.get(), "SELECT phonetic FROM stardict WHERE word = ?1", databasePath, error);
  if (!statement) return false;
  for (const QString& word : words) {
    const QByteArray utf8 = word.toUtf8();
    sqlite3_reset(statement.get());
    // SQLITE_TRANSIENT makes SQLite copy the text, so utf8 may go out of scope after the bind.
    sqlite3_bind_text(statement.get(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(statement.get());
    if (step == SQLITE_ROW) {
      const QString phonetic = columnText(statement.get(), 0);
      if (!phonetic.isEmpty()) phonetics.insert(word, phonetic);
    } else if (step != SQLITE_DONE) {
      error = QStringLiteral("reading %1 failed: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db.get())));
      return false;
    }
  }
  return true;
}

// Keys are lower-cased, so "May" and "may" share one entry, which keeps the smallest rank among
// them.
bool readFrequencyRanks(const QString& databasePath, QHash<QString, int>& ranks, QString& error) {
  const Database db = openDatabase(databasePath, error);
  if (!db) return false;
  const Statement statement = prepare(db.get(), "SELECT word, frq, bnc FROM stardict WHERE frq > 0 OR bnc > 0",
                                      databasePath, error);
  if (!statement) return false;
  int step;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const int frq = sqlite3_column_int(statement.get(), 1), bnc = sqlite3_column_int(statement.get(), 2);
    const int rank = frq > 0 && bnc > 0 ? std::min(frq, bnc) : std::max(frq, bnc);
    int& kept = ranks[columnText(statement.get(), 0).toLower()];
    // operator[] creates a missing key with 0, which the test treats as no rank yet.
    kept = kept > 0 ? std::min(kept, rank) : rank;
  }
  if (step != SQLITE_DONE) {
    error = QStringLiteral("reading %1 failed: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db.get())));
    return false;
  }
  return true;
}

}  // namespace lxdtool
