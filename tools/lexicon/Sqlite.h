// SPDX-License-Identifier: MIT
#pragma once
// Reading the SQLite databases of the data sources: open read-only, prepare, read text columns.
#include <QString>

#include <sqlite3.h>

#include <memory>

namespace lxdtool {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

QString columnText(sqlite3_stmt* statement, int column);
// The database at `path`, read-only; empty with `error` set when it cannot be opened.
Database openDatabase(const QString& path, QString& error);
// The statement; empty with `error` set when `sql` does not fit the database.
Statement prepare(sqlite3* db, const char* sql, const QString& path, QString& error);

}  // namespace lxdtool
