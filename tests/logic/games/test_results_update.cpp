/*
 * Runs ResultsUpdate against a local test HTTP server and checks what reaches each of its
 * callbacks. The Update fixture records each fetched byte count, preview and merge in steps, and
 * keeps the last import choice. Its preview writes a plan only if the plan adds lines. Every run
 * targets the same folder history, so a later run sees what earlier runs wrote.
 */
#include "logic/games/results_update.h"
#include "support/http_server.h"
#include "support/program_folder.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// An update of "NJ Pick 3" (a game of every draw time) whose preview writes
// what it is shown, recording the steps.
struct Update {
    ProgramFolder folder{"NJ Pick 3", 3};
    // Callback events in the order they fire; both tests compare the whole list.
    std::vector<std::string> steps;
    // Stays empty until some run reaches the preview.
    std::optional<ImportChoice> choice;
    ResultsUpdate update{{
        [](qint64, qint64) {},
        [this](qint64 bytes) { steps.push_back("fetched " + std::to_string(bytes)); },
        [this](ImportSession session, const ImportChoice& chosen) {
            steps.push_back("preview");
            choice = chosen;
            const ImportPlan plan = session.plan(chosen);
            // Returning false when nothing is added is what makes the second run of the draw test
            // end NotWritten with no merge step.
            if (plan.added == 0)
                return false;
            session.write(plan);
            return true;
        },
        [this] { steps.push_back("merged"); },
    }};

    ResultsUpdateOutcome run(const std::string& address,
                             std::optional<std::string> draw = std::nullopt) {
        return update.run(
            {"NJ Pick 3", address, std::nullopt, std::move(draw)},
            {folder.path(folder.historyRelative()), 3, "NJ Pick 3", QDate(2026, 12, 12)});
    }
};

} // namespace

TEST(ResultsUpdate, AFetchThatFailsOrIsCancelledReachesNoPreview) {
    TestHttpServer server;
    server.answer("/gone", TestHttpServer::reply("404 Not Found", ""));
    server.answer("/page", TestHttpServer::reply("200 OK", "<html><body>Results</body></html>"));
    Update r;
    r.folder.setHistory({"12/1/2026 1 1 1"});
    // Snapshot of the history bytes, compared at the end to show that no refused or cancelled run
    // wrote anything.
    const std::string history = r.folder.bytes(r.folder.historyRelative());

    ResultsUpdateOutcome gone = r.run(server.address("/gone"));
    EXPECT_EQ(gone.kind, ResultsUpdateOutcome::Kind::Refused);
    EXPECT_EQ(gone.refusal, "Cannot fetch \"" + server.address("/gone") +
                                "\": the server answered 404 Not Found.");
    ResultsUpdateOutcome page = r.run(server.address("/page"));
    EXPECT_EQ(page.kind, ResultsUpdateOutcome::Kind::Refused);
    EXPECT_NE(page.refusal.find("it is not a result file"), std::string::npos) << page.refusal;

    // The silent path never answers: the player's Cancel ends the wait.
    QTimer cancel;
    // The first two requests are /gone and /page, so Cancel is pressed only once the third,
    // unanswered request has arrived; the timer can fire only if run processes Qt events while it
    // waits.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (server.requests() > 2)
            r.update.cancel();
    });
    cancel.start(10);
    EXPECT_EQ(r.run(server.address("/silent")).kind, ResultsUpdateOutcome::Kind::Cancelled);

    // 33 is the byte length of the /page body; the 404 and the cancelled fetch record nothing.
    EXPECT_EQ(r.steps, (std::vector<std::string>{"fetched 33"})); // the page only
    EXPECT_EQ(r.folder.bytes(r.folder.historyRelative()), history);
}

TEST(ResultsUpdate, TheSourcesDrawIsChosenAndThePlaysAreCheckedOnlyAfterAWrite) {
    TestHttpServer server;
    const QByteArray file = "date,draw,numbers\r\n12/2/2026,EVE,333\r\n12/2/2026,MID,222\r\n";
    server.answer("/nj.csv", TestHttpServer::reply("200 OK", file));
    Update r;
    r.folder.setHistory({"12/1/2026 1 1 1"});

    // Evening picks the EVE row, 333, which is appended as 12/2/2026 3 3 3; the MID row is left
    // out.
    EXPECT_EQ(r.run(server.address("/nj.csv"), "Evening").kind,
              ResultsUpdateOutcome::Kind::Written);
    ASSERT_TRUE(r.choice);
    EXPECT_EQ(r.choice->draw, DrawTime::Evening);
    EXPECT_EQ(r.folder.read(r.folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/2/2026 3 3 3"}));
    // Nothing new the second time: nothing written, no check.
    EXPECT_EQ(r.run(server.address("/nj.csv"), "Evening").kind,
              ResultsUpdateOutcome::Kind::NotWritten);
    const std::string fetched = "fetched " + std::to_string(file.size());
    EXPECT_EQ(r.steps,
              (std::vector<std::string>{fetched, "preview", "merged", fetched, "preview"}));
}
