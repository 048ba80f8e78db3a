#include "Ecdict.h"

#include <sqlite3.h>

#include <memory>

namespace lxdtool {
namespace {

QString columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? QString::fromUtf8(text) : QString();
}

}  // namespace

bool readEcdict(const QString& databasePath, int maxRank, QList<EnglishEntry>& entries, QString& error) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(databasePath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
  if (opened != SQLITE_OK) {
    error = QStringLiteral("cannot open %1: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(raw)));
    return false;
  }
  const char* sql =
      "SELECT word, phonetic, translation, definition FROM stardict "
      "WHERE (tag <> '' OR collins > 0 OR oxford > 0 OR (frq > 0 AND frq <= ?1) "
      "OR (bnc > 0 AND bnc <= ?1)) AND translation <> '' ORDER BY id";
  sqlite3_stmt* rawStatement = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql, -1, &rawStatement, nullptr) != SQLITE_OK) {
    error = QStringLiteral("cannot query %1: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db.get())));
    return false;
  }
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement, &sqlite3_finalize);
  sqlite3_bind_int(statement.get(), 1, maxRank);
  int step;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    entries.append({columnText(statement.get(), 0), columnText(statement.get(), 1),
                    columnText(statement.get(), 2), columnText(statement.get(), 3)});
  }
  if (step != SQLITE_DONE) {
    error = QStringLiteral("reading %1 failed: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db.get())));
    return false;
  }
  return true;
}

}  // namespace lxdtool
