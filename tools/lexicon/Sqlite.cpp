// SPDX-License-Identifier: MIT
#include "Sqlite.h"

namespace lxdtool {

// A NULL column gives a null pointer here, so the result is a null QString.
QString columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? QString::fromUtf8(text) : QString();
}

// The database is opened read-only. The handle is wrapped even on failure so that its message can
// be read and the handle closed. On failure the returned Database is empty.
Database openDatabase(const QString& path, QString& error) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Database db(raw, &sqlite3_close);
  if (opened != SQLITE_OK) {
    error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(raw)));
    db.reset();
  }
  return db;
}

// On failure `error` is set and the returned Statement holds no statement, so callers must check
// one of them before stepping.
Statement prepare(sqlite3* db, const char* sql, const QString& path, QString& error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
    error = QStringLiteral("cannot query %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db)));
  return Statement(raw, &sqlite3_finalize);
}

}  // namespace lxdtool
