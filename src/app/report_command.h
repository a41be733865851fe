#pragma once

#include "app/command.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

// zarvento --report cost|backtest: what a ticket list costs and could win, and
// what it would have won over a span of the history, printed without a window.
struct ReportOptions {
    std::string kind; // "cost" or "backtest"
    std::string list; // the ticket file
    std::string play, stake;
    std::optional<std::string> game, from, to;
    int randomLists = 100;
    std::uint64_t seed = 1;
    bool csv = false;
};

// The usage mistakes of the report's options, in words; nullopt when none.
std::optional<std::string> reportUsageProblem(const ReportOptions& o, bool fromGiven, bool toGiven);

// Runs the report in the working folder `appDir`; throws AppError (exit 1)
// for a list, table, play or span it cannot use. The game's prize table is
// the working folder's; a folder no start has filled yet (the command line
// writes nothing) takes the one shipped in `shippedDir`.
void runReport(const ReportOptions& o, const std::string& appDir, std::ostream& out,
               const std::string& shippedDir = {});

// --report: reads the history and the prize tables, writes nothing.
class ReportCommand : public Command {
public:
    QString name() const override { return "--report"; }
    QList<CommandOption> options() const override;
    std::string usage() const override;
    std::string help() const override;
    std::string exitStatus() const override;
    void check(const CommandArguments& arguments) const override;
    int execute(const CommandArguments& arguments, const CommandContext& context) const override;

    // The report's own options given to another command: UsageError.
    static void refuseWithoutIt(const CommandArguments& arguments);
};
