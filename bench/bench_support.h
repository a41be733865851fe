#pragma once

#include "core/line_file.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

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
