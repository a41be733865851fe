#pragma once

#include "app/command.h"

// --stats: a statistics page over a range of the history, as comma-separated
// values; reads the history, writes nothing.
class StatsCommand : public Command {
public:
    QString name() const override { return "--stats"; }
    QList<CommandOption> options() const override;
    std::string usage() const override;
    std::string help() const override;
    std::string exitStatus() const override;
    void check(const CommandArguments& arguments) const override;
    int execute(const CommandArguments& arguments, const CommandContext& context) const override;
};
