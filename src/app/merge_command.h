#pragma once

#include "app/command.h"

#include "logic/games/results_update.h"

// What --import and --update share: a file of results merged into a game's
// history under the folder's lock, its preview printed, then the plays that
// cover the new drawings checked. They differ in where the file comes from.
class MergeCommand : public Command {
public:
    QList<CommandOption> options() const override;
    std::string usage() const override;
    std::string exitStatus() const override;
    void check(const CommandArguments& arguments) const override;
    int execute(const CommandArguments& arguments, const CommandContext& context) const override;

    // Their parts of --help around their options: what they do, the options
    // both take, and what a merge keeps.
    static std::string intro();
    static std::string sharedHelp();
    static std::string notes();

protected:
    // The options of the command itself.
    virtual QList<CommandOption> ownOptions() const = 0;
    // Gets the file and merges it into `target` through the steps given.
    virtual void merge(ResultsUpdateSteps steps, const MergeTarget& target,
                       const CommandArguments& arguments, const std::string& workFolder,
                       std::ostream& out) const = 0;
};
