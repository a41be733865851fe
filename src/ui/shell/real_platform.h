#pragma once

#include "logic/core/platform.h"

class QWidget;

// The platform of the running program: Qt message boxes and file dialogs, the
// desktop's viewer for files and addresses, the installed printers, the system clock.
class RealPlatform : public Platform {
public:
    void showMessage(const QString& text) override;
    void showBox(const QString& text, const QString& caption, Icon icon) override;
    bool askYesNo(const QString& text, const QString& caption, Icon icon) override;
    void showError(const QString& text) override;
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& filter) override;
    void shellOpen(const QString& fileOrUrl) override;
    QStringList printers() override;
    QDateTime now() override;
    bool setUpPrinter(QPrinter& printer) override;
    qint64 steadyMs() override;
    int random(int bound) override;

private:
    // File dialogs open where the user last chose a file in this run.
    QString remember(const QString& chosen);
    QString lastFolder_;
};

// "Tickets File(*.Tkt)|*.Tkt" -> "Tickets File (*.Tkt)"; several pairs are
// joined with ";;" as Qt's file dialogs expect.
QString qtFileFilter(const QString& filter);
