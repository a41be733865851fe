#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QPrinter;

// Everything a window needs from the person and the desktop goes through this
// one object: message boxes, file dialogs, the shell, the clock and chance.
// The program installs the real one; tests install a scripted one.
class Platform {
public:
    enum class Icon { None, Information, Question, Warning, Error };

    virtual ~Platform() = default;

    // The plain box: application title as caption, no icon, one OK button.
    virtual void showMessage(const QString& text) = 0;
    // A box with its own caption and icon and one OK button.
    virtual void showBox(const QString& text, const QString& caption, Icon icon) = 0;
    // A Yes/No question with caption and icon; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& caption, Icon icon) = 0;
    // The box for unexpected errors (a failed command).
    virtual void showError(const QString& text) = 0;

    // File dialogs; an empty answer is a cancel. `filter` uses the form
    // "Description(*.ext)|*.ext" of the original dialogs.
    virtual QString openFileName(const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter) = 0;

    // The shell: open a file or address with its viewer; the installed printers.
    virtual void shellOpen(const QString& fileOrUrl) = 0;
    virtual QStringList printers() = 0;
    // The system's print dialog on `printer` (printer, pages, copies); false
    // when the person cancels it.
    virtual bool setUpPrinter(QPrinter& printer) = 0;

    virtual QDateTime now() = 0;
    // A steady clock in milliseconds, to pace long work (never goes back).
    virtual qint64 steadyMs() = 0;
    // A pseudo-random integer in [0, bound).
    virtual int random(int bound) = 0;
};

Platform& platform();
// Installs `p` (not owned) and returns the previous one.
Platform* setPlatform(Platform* p);

// Runs one command; an exception is shown in the error box and the program goes
// on. Returns false when the command failed. Every handler that the user or
// another window can trigger runs inside this guard.
template <class F> bool guarded(F&& command);

namespace detail {
void reportFailure(const char* what);
}

#include <exception>

template <class F> bool guarded(F&& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        detail::reportFailure(e.what());
    } catch (...) {
        detail::reportFailure("Unknown error");
    }
    return false;
}
