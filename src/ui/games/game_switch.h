#pragma once

#include <functional>

// What "Select a Lottery" asks of the main window once the new game is written
// to LotterySet.ini, in this order. The main window binds them to its own
// commands while it exists; without it only the AppState is reloaded, and a
// test may put its own functions here to watch the calls.
struct GameSwitchCommands {
    std::function<void()> closeAllWindows;
    std::function<void()> loadLotterySet;
    std::function<void()> openTickets;
};

// The commands in use (one set for the process).
GameSwitchCommands& gameSwitchCommands();

// The commands used when no main window is bound: reload appState() only.
GameSwitchCommands withoutMainWindow();
