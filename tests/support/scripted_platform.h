#pragma once

#include "logic/core/platform.h"

#include <deque>
#include <optional>
#include <vector>

// A platform that answers from queues and records everything it is asked, so a
// test can drive a window without a person. It installs itself for its lifetime.
class ScriptedPlatform : public Platform {
public:
    struct Shown {
        enum Kind { Message, Question, Error } kind;
        QString text;
        QString caption;
        Icon icon = Icon::None;
    };

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // Everything shown, in order.
    std::vector<Shown> shown;
    QStringList messages() const { return texts(Shown::Message); }
    QStringList questions() const { return texts(Shown::Question); }
    QStringList errors() const { return texts(Shown::Error); }

    // Queued answers. An empty queue answers No, or a cancelled dialog.
    std::deque<bool> yesNoAnswers;
    std::deque<QString> fileAnswers;
    std::deque<int> randomAnswers; // taken modulo the bound; empty gives 0

    // What the dialogs and the shell were asked.
    struct FileAsk {
        bool save;
        QString title;
        QString filter;
    };
    std::vector<FileAsk> fileAsks;
    QStringList opened;
    QStringList printerList{"Test Printer"};
    QDateTime clock{QDate(2026, 12, 12), QTime(9, 30, 0)};
    std::optional<qint64> steadyClock;

    void showMessage(const QString& text) override;
    void showBox(const QString& text, const QString& caption, Icon icon) override;
    bool askYesNo(const QString& text, const QString& caption, Icon icon) override;
    void showError(const QString& text) override;
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& filter) override;
    void shellOpen(const QString& fileOrUrl) override;
    QStringList printers() override { return printerList; }
    // Records the ask; answers from printAnswers (empty: the dialog is accepted).
    bool setUpPrinter(QPrinter& printer) override;
    std::deque<bool> printAnswers;
    int printDialogs = 0;
    QDateTime now() override { return clock; }
    // The real steady clock, or the time a test sets.
    qint64 steadyMs() override;
    int random(int bound) override;

private:
    QStringList texts(Shown::Kind kind) const;
    QString nextFile(bool save, const QString& title, const QString& filter);
    Platform* previous_;
};
