#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Runs the event loop until `condition` holds or `limitMs` has passed; returns
// whether it holds. The limit is generous: a slow or busy machine takes longer,
// never fails for it.
template <class Condition> bool waitFor(Condition&& condition, int limitMs = 10000) {
    const QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
