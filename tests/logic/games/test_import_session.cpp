#include "logic/core/errors.h"
#include "logic/games/drawing_range.h"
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

// A drawing that lands alone on its date keeps the draw the file said, in the
// history's draw notes; a date that gets both its drawings needs no note.
TEST(ImportSession, ADrawingAloneOnItsDateKeepsTheDrawTheFileSaid) {
    ProgramFolder folder{"NJ Pick-3 Midday Evening", 3};
    folder.setHistory({"12/1/2026 1 1 1", "12/1/2026 2 2 2"});
    folder.write("results.csv", {"date,draw,numbers", "12/2/2026,EVE,333", "12/3/2026,MID,444",
                                 "12/3/2026,EVE,555", "12/4/2026,EVE,666"});
    const std::string history = folder.path(folder.historyRelative());
    const ImportSession session(folder.path("results.csv"), history, 3, "NJ Pick-3 Midday Evening",
                                QDate(2026, 12, 12));
    session.write(session.plan(session.choose(std::nullopt, std::nullopt)));
    const std::string notes = drawNotesPath(history);
    EXPECT_EQ(notes.substr(notes.size() - 35), "DATA/NJ_Pick-3_Midday_Evening.draws");
    EXPECT_EQ(readLines(notes), (Lines{"12/2/2026 3 3 3 evening", "12/4/2026 6 6 6 evening"}));
    using D = LineDraw;
    // The newest, an evening, is no midday waiting for its evening.
    EXPECT_EQ(
        lineDraws(*readDrawingHistory(history, 3)),
        (std::vector<D>{D::Midday, D::Evening, D::Evening, D::Midday, D::Evening, D::Evening}));

    // The midday of 12/2 comes: it goes before the evening, and the note goes.
    folder.write("midday.csv", {"date,draw,numbers", "12/2/2026,MID,222"});
    const ImportSession midday(folder.path("midday.csv"), history, 3, "NJ Pick-3 Midday Evening",
                               QDate(2026, 12, 12));
    midday.write(midday.plan(midday.choose(std::nullopt, std::nullopt)));
    EXPECT_EQ(folder.read(folder.historyRelative())[2], "12/2/2026 2 2 2");
    EXPECT_EQ(readLines(notes), (Lines{"12/4/2026 6 6 6 evening"}));

    // A game without notes gets no notes file.
    ProgramFolder plain{"NJ Pick 3 Evening", 3};
    plain.write("results.csv", kResults);
    const std::string plainHistory = plain.path(plain.historyRelative());
    const ImportSession once(plain.path("results.csv"), plainHistory, 3, "NJ Pick 3 Evening",
                             QDate(2026, 12, 12));
    once.write(once.plan(once.choose(std::string("Daily 3"), std::nullopt)));
    EXPECT_FALSE(fileExists(drawNotesPath(plainHistory)));
}
