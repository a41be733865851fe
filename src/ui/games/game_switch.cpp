/*
 * Keeps one process-wide set of game-switch commands, made on first use; its default only reloads
 * the lottery set.
 */
#include "ui/games/game_switch.h"

#include "logic/core/app_state.h"
#include "logic/games/lottery_set.h"

GameSwitchCommands withoutMainWindow() {
    return {[] {}, [] { LoadLotterySet(appState(), nullptr); }, [] {}};
}

GameSwitchCommands& gameSwitchCommands() {
    static GameSwitchCommands commands = withoutMainWindow();
    return commands;
}
