#pragma once

// What "Select a Lottery" asks of the frame once the new game is written to
// LotterySet.ini, in this order. The frame that runs the dialog hands itself
// over; a failing step ends the dialog's OK with the dialog still open.
class GameSwitch {
public:
    virtual ~GameSwitch() = default;
    virtual void closeAllWindows() = 0;
    virtual void loadLotterySet() = 0;
    virtual void openTickets() = 0;
};
