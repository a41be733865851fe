/*
 * Declares the --import command: a MergeCommand whose own option is --import and whose merge takes
 * its file from the disk.
 */
#pragma once

#include "app/merge_command.h"

// --import FILE: merges a result file on the disk.
class ImportCommand : public MergeCommand {
public:
    QString name() const override { return "--import"; }
    std::string help() const override;
    void check(const CommandArguments& arguments) const override;

protected:
    QList<CommandOption> ownOptions() const override;
    void merge(ResultsUpdateSteps steps, const MergeTarget& target,
               const CommandArguments& arguments, const std::string& workFolder,
               std::ostream& out) const override;
};
