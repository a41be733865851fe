#pragma once

#include "bench_fixture.h"
#include "logic/core/line_file.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

// The bare cost of storing ticket rows, without any of the program's code: one
// prepared insert, either in one transaction or committing every row on its own.
inline void bareTicketInsert(QSqlDatabase db, const Lines& lines, bool oneTransaction) {
    if (oneTransaction)
        db.transaction();
    QSqlQuery q(db);
    q.exec("delete from Tickets");
    q.prepare("insert into Tickets (ID, Tickets) values (?, ?)");
    for (size_t i = 0; i < lines.size(); ++i) {
        q.bindValue(0, QString::number(i + 1));
        q.bindValue(1, QString::fromLatin1(lines[i]));
        q.exec();
    }
    q.finish();
    if (oneTransaction)
        db.commit();
}

// Every Pick-4 ticket line, "0 0 0 0" to "9 9 9 9".
inline Lines allPick4Lines() {
    Lines out;
    for (int n = 0; n < 10000; ++n)
        out.push_back({char('0' + n / 1000), ' ', char('0' + n / 100 % 10), ' ',
                       char('0' + n / 10 % 10), ' ', char('0' + n % 10)});
    return out;
}

// ---------------------------------------------------------------------------
// Floors: SQLite's own interface on the store's connection, none of the
// program's code. A row is its non-empty cells; the rest of the row stays NULL.
struct RawCell {
    int column = 0;
    bool isText = false;
    long long number = 0;
    std::string text; // UTF-8
};
using RawRow = std::vector<RawCell>;

// The connection Qt's driver opened.
inline sqlite3* rawHandle(const QSqlDatabase& db) {
    return *static_cast<sqlite3* const*>(db.driver()->handle().constData());
}

// The rows as the store would hold them (integers stay integers, texts text).
inline std::vector<RawRow> rawRows(const std::vector<std::vector<QVariant>>& rows) {
    std::vector<RawRow> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        RawRow raw;
        for (size_t c = 0; c < row.size(); ++c) {
            const QVariant& v = row[c];
            if (!v.isValid())
                continue;
            if (v.typeId() == QMetaType::QString)
                raw.push_back({int(c), true, 0, v.toString().toStdString()});
            else
                raw.push_back({int(c), false, v.toLongLong(), {}});
        }
        out.push_back(std::move(raw));
    }
    return out;
}

// One transaction: empty the table, insert every row with one prepared statement.
inline void rawFill(const QSqlDatabase& db, const QString& table, int columns,
                    const std::vector<RawRow>& rows) {
    sqlite3* h = rawHandle(db);
    std::string sql = "insert into \"" + table.toStdString() + "\" values (";
    for (int c = 0; c < columns; ++c)
        sql += c ? ",?" : "?";
    sql += ")";
    sqlite3_exec(h, "begin", nullptr, nullptr, nullptr);
    sqlite3_exec(h, ("delete from \"" + table.toStdString() + "\"").c_str(), nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(h, sql.c_str(), -1, &insert, nullptr);
    for (const RawRow& row : rows) {
        for (const RawCell& cell : row)
            if (cell.isText)
                sqlite3_bind_text(insert, cell.column + 1, cell.text.data(), int(cell.text.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int64(insert, cell.column + 1, cell.number);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
}

// Reads `columns` of every row of `table` as SQLite hands them out, converting
// nothing; answers the rows read.
inline int rawRead(const QSqlDatabase& db, const QString& table, const QString& columns) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(rawHandle(db),
                       ("select " + columns + " from \"" + table + "\"").toUtf8().constData(), -1,
                       &select, nullptr);
    int rows = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(select); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(select, c));
        ++rows;
    }
    sqlite3_finalize(select);
    return rows;
}

// Ticket rows as the ticket lists store them: ID (integer) and the line (text).
inline std::vector<RawRow> rawTicketRows(const Lines& lines) {
    std::vector<RawRow> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        out.push_back({{0, false, (long long)(i + 1), {}}, {1, true, 0, lines[i]}});
    return out;
}

// ---------------------------------------------------------------------------
// Real drawing histories: $ZV_SHARED_DATA, or shared/data one or two folders
// above the working folder or the source folder. Empty when none holds the file.
inline std::string sharedDataFile(const std::string& name) {
    std::vector<std::string> folders;
    if (!qEnvironmentVariableIsEmpty("ZV_SHARED_DATA"))
        folders.push_back(qEnvironmentVariable("ZV_SHARED_DATA").toStdString());
    for (const std::string up : {"../", "../../", ZV_SOURCE_DIR "/../", ZV_SOURCE_DIR "/../../"})
        folders.push_back(up + "shared/data");
    for (const std::string& folder : folders)
        if (QFile::exists(QString::fromStdString(folder + "/" + name)))
            return folder + "/" + name;
    return {};
}

// A history of `count` drawings of `digits` digits, two a day (the first
// drawing of a day alone when `count` is odd), ascending from 1/1/1990.
inline Lines generatedHistory(int count, int digits, unsigned seed = 7) {
    std::mt19937 gen(seed);
    Lines out;
    QDate day(1990, 1, 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 2 == 0)
            day = day.addDays(1);
        std::string line = day.toString("M/d/yyyy").toStdString();
        for (int k = 0; k < digits; ++k)
            line += " " + std::to_string(gen() % 10);
        out.push_back(line);
    }
    return out;
}

// The real history of that file name when present, else a generated one of
// the same size.
inline Lines historyOrGenerated(const std::string& name, int count, int digits) {
    const std::string path = sharedDataFile(name);
    return path.empty() ? generatedHistory(count, digits) : readLines(path);
}
