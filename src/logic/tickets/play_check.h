#pragma once

#include "logic/export/grid_export.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/money/prize_table.h"
#include "logic/tickets/play_ledger.h"

#include <optional>
#include <string>
#include <vector>

// The game a play belongs to, as the checks need it.
struct PlayGame {
    std::string name; // the catalogue's name: it chooses the prize table and the draw times
    int digitCount = 3;
    std::optional<PrizeTable> table{}; // none: every prize is not known
    std::string tableProblem{};        // why a table that names the game could not be read
};

// The game with its prize table from the working folder's prizes/ folder. A
// table that cannot be read leaves the prizes not known and says why in
// `tableProblem`: the checks go on without it.
PlayGame playGameOf(const std::string& workFolder, const std::string& gameName, int digitCount);

// Whether the game draws twice a day: its history holds some date twice, or its
// name names two draw times ("NJ Pick-3 Midday Evening").
bool gameDrawsTwice(const DrawingHistory& history, const std::string& gameName);

// The newest drawing of the history (its last line with a date), which a play
// of the next drawings follows; none in a history without one.
std::optional<DrawingPlace> newestDrawing(const DrawingHistory& history);

// A drawing of the history that a play covers.
struct CoveredDrawing {
    DrawingPlace drawing;
    std::string name;   // "12/11/2026 evening", "12/11/2026"
    std::string number; // "4 5 6"
};

// The drawings of the history the play covers, in file order: of a span of
// the next N, the first N drawings after its `after` (of its draw, in a game
// drawn twice); of a span of dates, those dated within it. Lines that are not
// a dated drawing of the game's digits are passed over.
std::vector<CoveredDrawing> coveredDrawings(const SavedPlay& play, const DrawingHistory& history,
                                            const PlayGame& game);

// The drawings a play pays for: N, or every drawing its dates may hold (two a
// day where the game draws twice and the play takes both).
int plannedDrawings(const SavedPlay& play, bool drawsTwice);

// What the play costs for one drawing (a Combo's stake on every order of each
// ticket); none without a stake.
std::optional<Cents> playCostPerDrawing(const SavedPlay& play, int digitCount);

// A ticket of a play that won on a drawing it was checked against.
struct PlayWin {
    std::string ticket;
    std::string kind;       // "Box 6-way", "Straight", "Front Pair"
    Cents cents = 0;        // the known prizes of the ticket's wins
    bool prizeKnown = true; // false: some win's prize is "prize not known"
};

// The play's wins on a drawing it was checked against, one a winning ticket,
// each priced from the prize table's version for the drawing's date at the
// play's stake; without a table or a stake the prizes are not known.
std::vector<PlayWin> playWinsOn(const SavedPlay& play, const CheckedDrawing& drawing,
                                const PlayGame& game);

// Wins and their prizes added up: the known prizes summed, the unknown counted.
struct WinTally {
    int wins = 0;
    Cents prizeCents = 0;
    int prizesNotKnown = 0;
    void add(const PlayWin& win);
    void add(const WinTally& other);
};

// The outcome of checking the plays against the history.
struct PlaysCheck {
    struct Checked {
        int playId = 0;
        CoveredDrawing drawing;
        std::vector<PlayWin> wins;
    };
    std::vector<Checked> checked; // each play's drawings checked now for the first time or again
    int playsChecked = 0;         // the plays among them
    bool written = false;         // the ledger was written
    std::string tableProblem;     // why the game's prize table could not be used (PlayGame)
};

// Checks every play against the drawings of `history` it covers and was not
// yet checked against (or was, with another number: a corrected drawing), and
// records them in the ledger. The ledger is written only when a play gained or
// changed a check. Throws FileError when the ledger cannot be read or written.
PlaysCheck checkPlays(const std::string& ledgerPath, const DrawingHistory& history,
                      const PlayGame& game);
// The same for the game's files: nothing to do for no game, no history or no
// plays file.
PlaysCheck checkGamePlays(const GameFolder& folder, const PlayGame& game);

struct AppState;

// The check after a change of the loaded game's history, as the windows make
// it: the line that says what was found, "The plays were not checked: ..." when
// the plays file could not be read or written, empty when nothing was new.
std::string checkLoadedGamePlays(const AppState& state);

// "Save as Play": a play of a copy of the list's tickets. The list must hold
// tickets of the game only (AppError naming the first lines that are not);
// a span of the next drawings follows the history's newest drawing.
SavedPlay newSavedPlay(const Lines& list, Wager wager, std::optional<Cents> stake, PlayCover cover,
                       const QDate& today, const DrawingHistory& history, int digitCount);
// What the player reads once the play is saved: "Play 3 saved: 10 tickets,
// Box at $0.50, the next 5 drawings after 12/11/2026 evening."
std::string savedPlayText(const SavedPlay& play, const DrawingHistory& history,
                          const PlayGame& game);

// The line that says what a check found, "2 plays checked on 12/11/2026
// evening: 1 win, Box 6-way, $40"; empty when no play covered a new drawing.
std::string playsCheckLine(const PlaysCheck& check);

// What the wins of a tally come to: "no win", "1 win, Box 6-way, $40",
// "3 wins, $120, 1 prize not known".
std::string winsText(const WinTally& tally, const std::vector<PlayWin>& wins);

// The plays window's grids: every play with its drawings, cost, wins, prizes
// and the running net, a last row of totals; and the drawings of one play.
GridData playsGrid(const PlayLedger& ledger, const DrawingHistory& history, const PlayGame& game);
GridData playDrawingsGrid(const SavedPlay& play, const DrawingHistory& history,
                          const PlayGame& game);
// "3 plays: cost $30.00, prizes $40, net $10; 1 prize not known".
std::string playsTotalText(const PlayLedger& ledger, const DrawingHistory& history,
                           const PlayGame& game);
