/*
 * Tests that a game's name, from wherever it comes, never places a file outside the program
 * folder, and how a name maps to its file names. Names arrive from LotterySet.ini, from the
 * catalogue R3O4 Lottery USA.ini and from Add Game. Each route ends by writing every file of the
 * game inside a sandbox, whose program folder sits deep enough that a climbing name still lands
 * where it can be seen. loadLotterySet reads the settings, falls back to the catalogue's first
 * game on a bad name, and moves files kept under older file names. It reports all of this in the
 * text it returns.
 */
#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/filters/filter_file.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_catalog.h"
#include "logic/games/game_folder.h"
#include "logic/games/game_names.h"
#include "logic/games/lottery_set.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/print_layout.h"
#include "logic/tickets/ticket_list.h"
#include "support/hostile_names.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A program folder three levels down in a sandbox, so that a name climbing out
// of it still lands where the test can see it.
struct Sandbox {
    QTemporaryDir temp;
    // Members are built in declaration order, so temp exists before root and appDir are taken from
    // its path.
    std::string root = localPath(temp.path()) + "/";
    std::string appDir = root + "a/b/c/program/";
    Sandbox() {
        QDir().mkpath(displayPath(appDir + "DATA"));
        // The catalogue holds two games, so a refused setting falls back to its first one, Demo
        // Pick-3, with 3 digits.
        writeLines(appDir + "R3O4 Lottery USA.ini", {"Demo Pick-3 |P3", "Demo Pick-4 |P4"});
    }
    // Every file below the sandbox that is not inside the program folder.
    QStringList outside() const {
        QStringList found;
        QDirIterator it(temp.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const std::string path = localPath(it.next());
            // A path is outside unless it starts with appDir or is one of the folders on the way
            // down to it. In that second case, the path plus a slash is a prefix of appDir.
            if (path.rfind(appDir, 0) != 0 && (appDir.rfind(path + "/", 0) != 0))
                found << it.filePath();
        }
        return found;
    }
    AppState load(std::string* said = nullptr) {
        AppState state;
        state.appDir = appDir;
        // No caption callback is given, so only the returned message is kept.
        const std::string text = loadLotterySet(state, nullptr);
        if (said)
            *said = text;
        return state;
    }
};

// Writes every file a game has, as the windows name them.
void writeEveryGameFile(const AppState& state) {
    // One drawing is enough, because the test cares only where each file lands, not what it holds.
    writeDrawingHistory(gameFolderOf(state).history(), {"1/1/2024 1 2 3"});
    for (const std::string& path :
         {listPath(TicketTable::Tickets, gameFolderOf(state)),
          listPath(TicketTable::CheckWinning, gameFolderOf(state)), gameFolderOf(state).selection(),
          gameFolderOf(state).filters(), gameFolderOf(state).printFile()})
        writeLines(path, {"1 2 3"});
}

} // namespace

TEST(GameNames, HostileNamesNeverReachOutsideTheProgramFolder) {
    for (const std::string& hostile : kHostileNames) {
        SCOPED_TRACE(testing::PrintToString(hostile));
        // Every hostile name has a problem found before any file is written.
        EXPECT_FALSE(gameNameProblem(hostile).empty());
        // A fresh sandbox for each name keeps one name's stray file from being blamed on the next.
        Sandbox box;

        // In the settings file: reported, and the catalogue's first game is used;
        // a command without a window refuses in the same words.
        writeLines(box.appDir + "LotterySet.ini", {hostile, "3"});
        std::string said;
        const AppState state = box.load(&said);
        // A line break splits the name in the settings file itself, so the reported text is about
        // its first part. Such names skip these message checks.
        if (hostile.find_first_of("\r\n") == std::string::npos) { // else line 1 is its first part
            EXPECT_NE(said.find("LotterySet.ini\": line 1"), std::string::npos) << said;
            EXPECT_NE(said.find("The game \"Demo Pick-3\" is used instead."), std::string::npos);
            EXPECT_EQ(gameFolderOf(state).folder(), box.appDir + "Demo_Pick-3/");
            EXPECT_EQ(state.digitCount, 3);
            try {
                gameOfCommand(box.appDir, std::nullopt);
                ADD_FAILURE() << "a command took the name";
            } catch (const AppError& e) {
                // The command's refusal is the settings report up to " The game", with the --game
                // hint in place of the fallback.
                const std::string same =
                    said.substr(0, said.find(" The game")) + " Name a game with --game.";
                EXPECT_EQ(std::string(e.what()), same.c_str()); // an error's text ends at a NUL
            }
        }
        writeEveryGameFile(state);

        // In the catalogue: skipped, or read up to its first "|"; whatever row
        // is chosen keeps its files inside.
        writeLines(box.appDir + "R3O4 Lottery USA.ini", {hostile + " |P3", "Demo Pick-4 |P4"});
        // Each row the catalogue keeps becomes the current game in turn, so a hostile row that is
        // read at all gets its files written too.
        for (const CatalogRow& row : readCatalog(box.appDir + "R3O4 Lottery USA.ini")) {
            writeLines(box.appDir + "LotterySet.ini", lotterySetLines(row));
            writeEveryGameFile(box.load());
        }

        // Typed into Add Game, as the state or as the name: refused, or added as
        // one game whose files stay inside.
        const QString typed = QString::fromLatin1(hostile.data(), qsizetype(hostile.size()));
        // The name is tried once as the state with a plain name, and once as the name with a plain
        // state.
        for (const auto& [state, name] : {std::pair{typed, QString("x")}, {QString("NJ"), typed}}) {
            const std::string catalog = box.appDir + "R3O4 Lottery USA.ini";
            // A refused name writes nothing; only accepted ones must keep their files inside.
            if (!newGameError(state, name, readCatalog(catalog)).empty())
                continue;
            const size_t before = readCatalog(catalog).size();
            addGameToCatalog(catalog, state.toLatin1().toStdString(), name.toLatin1().toStdString(),
                             "P3");
            const auto added = readCatalog(catalog);
            // Accepting means exactly one new row, which is then loaded as the current game.
            ASSERT_EQ(added.size(), before + 1);
            writeLines(box.appDir + "LotterySet.ini", lotterySetLines(added.back()));
            writeEveryGameFile(box.load());
        }
        // Any file found outside the program folder fails the test for this name.
        EXPECT_EQ(box.outside(), QStringList());
    }
}

TEST(GameNames, CatalogueSkipsLinesThatCannotBeGames) {
    // "Ok|extra|P3" is kept under the text before its first bar. "../up" is among the names
    // dropped.
    const auto rows = catalogRows({"A B |P3", "A_B |P4", "Nine |P9", "None |", "../up |P3",
                                   "Fine |P4", "A B |P3", "Ok|extra|P3"});
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(gameNameOf(row));
    // "A_B" would share the files of "A B"; the repeat of "A B" too.
    EXPECT_EQ(names, (std::vector<std::string>{"A B", "Fine", "Ok"}));
}

TEST(GameNames, AddGameSaysWhyANameCannotBeAGame) {
    const auto games = catalogRows({"NJ Pick 3 |P3"});
    // Each refusal quotes the state and name joined by one blank, then gives the rule the name
    // breaks.
    EXPECT_EQ(newGameError("NJ", "../../x", games),
              "\"NJ ../../x\" cannot be a game name: it holds \"/\".");
    EXPECT_EQ(newGameError("NJ", "Pick|9", games),
              "\"NJ Pick|9\" cannot be a game name: it holds \"|\".");
    EXPECT_EQ(newGameError("NJ", "Y\r\nZZ Injected", games),
              "\"NJ Y\r\nZZ Injected\" cannot be a game name: it holds a control character.");
    EXPECT_EQ(newGameError("NJ", "Pick_3", games),
              "\"NJ Pick_3\" would share its files with the game \"NJ Pick 3\".");
    // A character beyond Latin-1 is quoted as "?".
    EXPECT_EQ(newGameError("NJ", QString::fromUtf8("Pick \u20ac"), games),
              "\"NJ Pick ?\" cannot be a game name: it holds a character beyond Latin-1.");
    // An accented name that fits in Latin-1 is accepted; the empty text means no error.
    EXPECT_EQ(newGameError("PR", QString::fromUtf8("Pega 3 D\u00eda"), games), "");
    // The empty texts keep their own messages, first.
    EXPECT_EQ(newGameError(" ", "../x", games), "State Can't NULL!");
}

TEST(GameNames, AccentedNamesAreTheFileNamesAUserSees) {
    const std::string dia = "Pega 3 D\xed"
                            "a",
                      doa = "Pega 3 D\xf3"
                            "a";
    EXPECT_EQ(gameNameProblem(dia), "");
    // The file name is the UTF-8 form of the Latin-1 name. Names differing in one accented byte
    // keep different files, and one name always gives the same file.
    EXPECT_EQ(gameFileNameOf(dia), "Pega_3_D\xc3\xad"
                                   "a");
    EXPECT_NE(gameFileNameOf(dia), gameFileNameOf(doa));
    EXPECT_EQ(gameFileNameOf(dia), gameFileNameOf(dia));
    // The first old spelling has three bytes in place of the accented byte; the second has the raw
    // byte.
    EXPECT_EQ(oldGameFileNames(dia), (std::vector<std::string>{"Pega_3_D\xef\xbf\xbd"
                                                               "a",
                                                               "Pega_3_D\xed"
                                                               "a"}));
    EXPECT_TRUE(oldGameFileNames("Plain Pick 3").empty());

    Sandbox box;
    writeLines(box.appDir + "LotterySet.ini", {dia, "3"});
    // The history already sits under the new file name, so loading finds it in place and has
    // nothing to report.
    writeLines(box.appDir + "DATA/Pega_3_D\xc3\xad"
                            "a.dat",
               {"1/1/2024 1 2 3"});
    std::string said;
    const AppState state = box.load(&said);
    EXPECT_EQ(said, "");
    EXPECT_EQ(gameFolderOf(state).history(), box.appDir + "DATA/Pega_3_D\xc3\xad"
                                                          "a.dat");
    EXPECT_EQ(readLines(gameFolderOf(state).history()), Lines{"1/1/2024 1 2 3"});
    // The folder is looked up through QString::fromUtf8, showing that its name on disk is the
    // UTF-8 form.
    EXPECT_TRUE(QDir(QString::fromUtf8(box.appDir.c_str()) + QString::fromUtf8("Pega_3_D\u00eda"))
                    .exists());
}

TEST(GameNames, FilesUnderTheOldNameAreAdoptedOnceAndNoneIsLost) {
    const std::string dia = "Pega 3 D\xed"
                            "a";
    const std::string oldName = "Pega_3_D\xef\xbf\xbd"
                                "a",
                      newName = "Pega_3_D\xc3\xad"
                                "a";
    Sandbox box;
    writeLines(box.appDir + "LotterySet.ini", {dia, "3"});
    // Files under the first old spelling: a history, and a folder holding one ticket file.
    writeLines(box.appDir + "DATA/" + oldName + ".dat", {"1/1/2024 1 2 3"});
    ::mkdir((box.appDir + oldName).c_str(), 0777);
    writeLines(box.appDir + oldName + "/Tickets.Tkt", {"4 5 6"});

    std::string said;
    AppState state = box.load(&said);
    // Each adoption is reported as a rename from the old path to the new one.
    EXPECT_NE(said.find("Renamed \"" + box.appDir + "DATA/" + oldName + ".dat\" to \"" +
                        box.appDir + "DATA/" + newName + ".dat\"."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Renamed \"" + box.appDir + oldName + "\""), std::string::npos) << said;
    EXPECT_EQ(readLines(gameFolderOf(state).history()), Lines{"1/1/2024 1 2 3"});
    EXPECT_EQ(readLines(listPath(TicketTable::Tickets, gameFolderOf(state))), Lines{"4 5 6"});
    // The old history is moved, not copied.
    EXPECT_FALSE(fileExists(box.appDir + "DATA/" + oldName + ".dat"));
    // Once: the next start has nothing to say.
    box.load(&said);
    EXPECT_EQ(said, "");

    // Old files beside new ones of the same names are kept, never overwritten;
    // the old folder's other files join the game folder.
    ::mkdir((box.appDir + oldName).c_str(), 0777);
    writeLines(box.appDir + oldName + "/Tickets.Tkt", {"7 7 7"});
    writeLines(box.appDir + oldName + "/Sel_Number.ini", {"sel"});
    writeLines(box.appDir + "DATA/" + oldName + ".dat", {"old"});
    state = box.load(&said);
    // Only the file without a namesake moves. The clashing ones stay where they are and are
    // reported as kept.
    EXPECT_NE(said.find("Moved 1 file(s)"), std::string::npos) << said;
    EXPECT_NE(said.find("were kept in"), std::string::npos) << said;
    EXPECT_NE(said.find("Kept \"" + box.appDir + "DATA/" + oldName + ".dat\""), std::string::npos)
        << said;
    // The adopted tickets keep the contents from the first adoption, and the old copy keeps its
    // own.
    EXPECT_EQ(readLines(listPath(TicketTable::Tickets, gameFolderOf(state))), Lines{"4 5 6"});
    EXPECT_EQ(readLines(gameFolderOf(state).selection()), Lines{"sel"});
    EXPECT_EQ(readLines(box.appDir + oldName + "/Tickets.Tkt"), Lines{"7 7 7"});
    EXPECT_EQ(readLines(box.appDir + "DATA/" + oldName + ".dat"), Lines{"old"});
}
