#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

// Exit codes of the command line.
enum ImportExit {
    kImportDone = 0,
    kImportRefused = 1, // the file or the history was refused, or could not be read or written
    kImportUsage = 2,   // the command line itself is wrong
    kImportChoose = 3,  // the file needs a choice (--file-game or --draw)
    kImportPartial = 4, // merged, but rows in conflict with the history or the file were left out
};

// A mistake in the command line itself: said with the usage, exit status 2.
struct UsageError {
    std::string text;
};

// An option of the command line.
struct CommandOption {
    QString name; // "--last"
    bool takesValue = true;
    // Checks a value as it is read (UsageError), so that the first wrong
    // argument is the one said.
    std::function<void(const QString& value)> check = {};
};

// The options given, each with the last value given to it.
class CommandArguments {
public:
    bool has(const QString& option) const { return values_.contains(option); }
    std::optional<QString> value(const QString& option) const;
    // A name of the catalogue or a date, as the terminal typed it: single-byte text.
    std::optional<std::string> text(const QString& option) const;
    // A file or folder, in the file system's encoding; empty when not given.
    std::string path(const QString& option) const;
    void set(const QString& option, const QString& value = {}) { values_[option] = value; }

private:
    QHash<QString, QString> values_;
};

// Where a command runs and where it writes what it says.
struct CommandContext {
    std::string programFolder; // the program's own folder, ending with '/'
    std::ostream& out;
    std::ostream& err;
    QDate today; // drawings dated after it are refused
};

// One command of the command line, picked by the option of its name. Its
// texts are its parts of the usage and of --help.
class Command {
public:
    virtual ~Command() = default;

    // The option that picks it: "--stats".
    virtual QString name() const = 0;
    // The options it takes besides the program's own (--folder, --help, --version).
    virtual QList<CommandOption> options() const = 0;
    // Its lines of the usage, each "       zarvento ..."; of the help, its
    // options; and its exit statuses.
    virtual std::string usage() const = 0;
    virtual std::string help() const = 0;
    virtual std::string exitStatus() const = 0;

    // Throws UsageError for options it does not go with, or values it cannot take.
    virtual void check(const CommandArguments& arguments) const = 0;
    // Runs it; answers the exit status.
    virtual int execute(const CommandArguments& arguments, const CommandContext& context) const = 0;
};

// Runs a command that only reads, in the working folder as the windows would
// choose it, with nothing written or filled; a failure is said in one line,
// exit status 1.
int runReadingOnly(
    const CommandArguments& arguments, const CommandContext& context,
    const std::function<int(const std::string& work, const std::string& shipped)>& run);
