#include "logic/store/store_schema.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/store/store_sqlite.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace storesql;

void CreateStoreFromSchema(const std::string& schemaPath, const std::string& storePath) {
    const Lines lines = readLines(schemaPath);
    QString sql;
    for (const auto& line : lines) {
        const QString l = QString::fromLatin1(line);
        if (!l.trimmed().startsWith("--"))
            sql += l + '\n';
    }
    QFile::remove(displayPath(storePath));
    const QString name = "schema-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(displayPath(storePath));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            for (const QString& statement : sql.split(';')) {
                if (statement.trimmed().isEmpty())
                    continue;
                QSqlQuery q(db);
                if (!q.exec(statement)) {
                    error = statement.trimmed() + ": " + q.lastError().text();
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        QFile::remove(displayPath(storePath));
        throw AppError(("Cannot build the result store: " + error).toStdString());
    }
}

int StoreSchemaVersion(const std::string& storePath) {
    const QString name = "probe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    int version = -1;
    if (openSqlite(name, displayPath(storePath)).isEmpty()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        QSqlQuery q(db);
        if (q.exec("pragma user_version") && q.next())
            version = q.value(0).toInt();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}
