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

TEST(ImportSession, AGameNamingBothDrawTimesTakesEveryDrawAndHoldsTwoADay) {
    ProgramFolder folder{"NJ Pick-3 Midday Evening", 3};
    folder.setHistory({"12/1/2026 1 1 1"});
    folder.write("results.csv", {"date,draw,numbers", "12/1/2026,EVE,999", "12/2/2026,MID,222",
                                 "12/2/2026,EVE,333", "12/13/2026,MID,444"});
    const ImportSession session(folder.path("results.csv"), folder.path(folder.historyRelative()),
                                3, "NJ Pick-3 Midday Evening", QDate(2026, 12, 12));
    EXPECT_EQ(session.proposedDraw(""), std::nullopt);
    const ImportChoice choice = session.choose(std::nullopt, std::nullopt);
    EXPECT_EQ(choice.draw, std::nullopt);
    // 12/1/2026 holds one drawing of two: the evening is added, not taken for the midday.
    const ImportPlan plan = session.plan(choice);
    EXPECT_EQ(plan.lines,
              (Lines{"12/1/2026 1 1 1", "12/1/2026 9 9 9", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
    EXPECT_TRUE(plan.conflicts.empty());
    ASSERT_EQ(plan.refused.size(), 1u); // dated after the day the session was given
    EXPECT_EQ(plan.refused[0].lineNumber, 5);
}
