#include "logic/core/errors.h"
#include "logic/games/import_session.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

const Lines kResults{"game,date,draw,numbers", "Pick 3,12/2/2026,EVE,456",
                     "Pick 3,12/2/2026,MID,123", "Daily 3,12/1/2026,EVE,000"};

} // namespace

TEST(ImportSession, PlansAgainstTheHistoryAsItIsAndWritesOnlyWhenAsked) {
    ProgramFolder folder{"NJ Pick 3 Evening", 3};
    folder.write("results.csv", kResults);
    const std::string history = folder.path(folder.historyRelative());
    const ImportSession session(folder.path("results.csv"), history, 3, "NJ Pick 3 Evening",
                                QDate(2026, 12, 12));

    // The game's name proposes its draw time for the file's game that has it.
    EXPECT_EQ(session.proposedDraw("Pick 3"), DrawTime::Evening);
    EXPECT_EQ(session.drawTimes("Pick 3"),
              (std::vector<DrawTime>{DrawTime::Midday, DrawTime::Evening}));
    // Several games and none chosen: the choice is the user's.
    EXPECT_EQ(session.proposedDraw(""), std::nullopt);
    EXPECT_THROW(session.choose(std::nullopt, std::nullopt), ImportChoiceError);

    const ImportChoice evening = session.choose(std::string("Pick 3"), std::nullopt);
    EXPECT_EQ(session.plan(evening).added, 1);
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines{});

    // A drawing added meanwhile is in the history the next plan merges into.
    folder.setHistory({"12/2/2026 4 5 6"});
    const ImportPlan plan = session.plan(evening);
    EXPECT_EQ(plan.added, 0);
    EXPECT_EQ(plan.present, 1);

    session.write(session.plan(session.choose(std::string("Pick 3"), std::string("all"))));
    EXPECT_EQ(folder.read(folder.historyRelative()), (Lines{"12/2/2026 1 2 3", "12/2/2026 4 5 6"}));
}
