/*
 * Implements the Platform interface with Qt: message boxes and file dialogs owned by the active
 * modal dialog or window, the desktop's URL opener, the printer list and print dialog, the wall
 * clock, a steady millisecond counter and a bounded random number. The two file dialogs share
 * lastFolder_: each non-empty choice moves it, so the next dialog opens in that folder.
 * qtFileFilter turns the callers' "description|pattern" filter strings into Qt's ";;"-separated
 * form.
 */
#include "ui/shell/real_platform.h"

#include "logic/core/app_state.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace {

// Boxes and dialogs belong to the window the user is working in.
QWidget* owner() {
    // A modal dialog comes first, so a box raised from inside a dialog stacks above it rather than
    // behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(Platform::Icon icon) {
    // Icon::None, and any value not listed here, falls through to NoIcon.
    switch (icon) {
    case Platform::Icon::Information:
        return QMessageBox::Information;
    case Platform::Icon::Question:
        return QMessageBox::Question;
    case Platform::Icon::Warning:
        return QMessageBox::Warning;
    case Platform::Icon::Error:
        return QMessageBox::Critical;
    case Platform::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString qtFileFilter(const QString& filter) {
    // Pairs of "description|pattern"; the description already names the pattern.
    const QStringList parts = filter.split('|');
    QStringList out;
    // The loop walks two parts at a time; an odd count leaves the last description with an empty
    // pattern.
    for (int i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        // A description that has its own parenthesis only gets a space before it, and the pattern
        // is dropped: "File(*.Tkt)" becomes "File (*.Tkt)". Without one, the pattern is appended
        // with semicolons turned into spaces: "Text|*.txt;*.csv" gives "Text (*.txt *.csv)". A
        // parenthesis at position 0 leaves the description untouched.
        const int paren = description.indexOf('(');
        if (paren > 0 && description[paren - 1] != ' ')
            description.insert(paren, ' ');
        else if (paren < 0 && !pattern.isEmpty())
            description += " (" + QString(pattern).replace(';', ' ') + ")";
        out << description;
    }
    return out.join(";;");
}

void RealPlatform::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, owner());
    box.exec();
}

void RealPlatform::showBox(const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, owner());
    box.exec();
}

bool RealPlatform::askYesNo(const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void RealPlatform::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok, owner());
    box.exec();
}

QString RealPlatform::remember(const QString& chosen) {
    // A cancelled dialog returns an empty string, which leaves the remembered folder unchanged.
    if (!chosen.isEmpty())
        lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString RealPlatform::openFileName(const QString& title, const QString& filter) {
    return remember(
        QFileDialog::getOpenFileName(owner(), title, lastFolder_, qtFileFilter(filter)));
}

QString RealPlatform::saveFileName(const QString& title, const QString& filter) {
    // The callers add their default extension themselves, by their own rules, and
    // ask before replacing a file where they should: the dialog asks nothing.
    return remember(QFileDialog::getSaveFileName(owner(), title, lastFolder_, qtFileFilter(filter),
                                                 nullptr, QFileDialog::DontConfirmOverwrite));
}

void RealPlatform::shellOpen(const QString& fileOrUrl) {
    // Anything containing "://" is taken as a URL; anything else is treated as a local path and
    // becomes a file URL.
    const QUrl url = fileOrUrl.contains("://") ? QUrl(fileOrUrl) : QUrl::fromLocalFile(fileOrUrl);
    QDesktopServices::openUrl(url);
}

QStringList RealPlatform::printers() {
    return QPrinterInfo::availablePrinterNames();
}

bool RealPlatform::setUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The dialog offers no print-to-file choice.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

QDateTime RealPlatform::now() {
    return QDateTime::currentDateTime();
}

qint64 RealPlatform::steadyMs() {
    // The static timer starts on the first call, so the count is in milliseconds since that call;
    // its initialisation runs once.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

int RealPlatform::random(int bound) {
    // A bound of zero or less gives 0; otherwise the result lies in 0 to bound-1.
    return bound <= 0 ? 0 : int(QRandomGenerator::global()->bounded(bound));
}
