#pragma once

#include "app/merge_command.h"

// --update: fetches the game's result file from its results source (or the
// address --source gives) and merges it as --import does.
class UpdateCommand : public MergeCommand {
public:
    QString name() const override { return "--update"; }
    std::string help() const override;
    void check(const CommandArguments& arguments) const override;

protected:
    QList<CommandOption> ownOptions() const override;
    void merge(ResultsUpdateSteps steps, const MergeTarget& target,
               const CommandArguments& arguments, const std::string& workFolder,
               std::ostream& out) const override;
};
