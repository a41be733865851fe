/*
 * Holds the process-wide game-switch commands, starting from the set that reloads only the app
 * state.
 */
#include "shell/game_switch.h"

#include "core/app_state.h"

GameSwitchCommands withoutMainWindow() {
    return {[] {}, [] { LoadLotterySet(appState(), nullptr); }, [] {}};
}

GameSwitchCommands& gameSwitchCommands() {
    static GameSwitchCommands commands = withoutMainWindow();
    return commands;
}
