#pragma once

#include <functional>

// What "Select a Lottery" asks of the main window once the new game is written
// to LotterySet.ini, in this order. The program binds them to frmMaim
// (game_switch_main.cpp); without the main window only the AppState is reloaded,
// and a test may put its own functions here to watch the calls.
struct GameSwitchCommands {
    std::function<void()> closeAllWindows; // frmMaim->CloseAllWindows1Click()
    std::function<void()> loadLotterySet;  // frmMaim->LoadLotterySet()
    std::function<void()> openTickets;     // frmMaim->ToolButton1Click()
};

// The commands in use (one set for the process).
GameSwitchCommands& gameSwitchCommands();

// The commands used when no main window is bound: reload appState() only.
GameSwitchCommands withoutMainWindow();
