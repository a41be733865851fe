// Linked into the program only: binds "Select a Lottery" to the main window.
// Test programs leave this file out, so they link without TfrmMaim.
#include "shell/game_switch.h"
#include "shell/tfrm_maim.h"

namespace {

const bool bound = [] {
    gameSwitchCommands() = {
        [] {
            if (frmMaim)
                frmMaim->CloseAllWindows1Click();
        },
        [] {
            if (frmMaim)
                frmMaim->LoadLotterySet();
        },
        [] {
            if (frmMaim)
                frmMaim->ToolButton1Click();
        },
    };
    return true;
}();

} // namespace
