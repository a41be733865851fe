/*
 * Drives the command-line side of the program through runCommandLine against throwaway program
 * folders. The tests check exit codes, the exact text on the output and error streams, and the
 * bytes of the history, plays and settings files before and after each run. The run helper
 * prepends the program name and fixes today, so dating rules answer the same on any day; one test
 * instead starts the built program as a process. Import and update merge drawings into a game's
 * history and stats writes CSV pages, and each refusal is checked to write nothing at all.
 */
#include "app/command_line.h"
#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"
#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/play_ledger.h"
#include "support/hostile_names.h"
#include "support/http_server.h"
#include "support/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One call's result: the exit code and everything written to the output and error streams.
struct Outcome {
    int code;
    std::string out, err;
};

// The program name goes first, as a process would receive it. The fixed today keeps "dated after
// today" refusals the same whenever the tests run.
Outcome run(const ProgramFolder& folder, QStringList args) {
    std::ostringstream out, err;
    args.prepend("zarvento");
    const int code = runCommandLine(args, folder.dir(), out, err, QDate(2026, 12, 12));
    return {code, out.str(), err.str()};
}

QString pathOf(const ProgramFolder& folder, const std::string& relative) {
    return QString::fromStdString(folder.path(relative));
}

} // namespace

TEST(ImportCommand, MergesIntoTheCurrentGame) {
    ProgramFolder folder("NJ Pick 3 Midday", 3);
    // The game's name carries a draw time, so by default only the file's matching rows are taken.
    folder.setHistory({"12/1/2026 1 1 1"});
    folder.write("results.csv", {"date,draw,numbers", "12/2/2026,EVE,333", "12/2/2026,MID,222",
                                 "12/1/2026,EVE,999", "12/1/2026,MID,111", "oops"});
    const QString file = pathOf(folder, "results.csv");

    Outcome dry = run(folder, {"--import", file, "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(dry.out, "1 new drawing from 12/2/2026 to 12/2/2026\n"
                       "1 already in the history\n"
                       "1 line refused\n"
                       "  line 6: \"oops\" (no date)\n"
                       "2 drawings of other draw times left out\n"
                       "Dry run: nothing written.\n");
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines{"12/1/2026 1 1 1"});

    // The game's name proposes its draw; --draw all takes every draw.
    Outcome all = run(folder, {"--import=" + file, "--draw", "all"});
    // With every draw taken, the first date's evening 9 9 9 and both rows of the second date are
    // new, three in all; this run also checks the --import=FILE spelling.
    EXPECT_EQ(all.code, 0) << all.err;
    // The merged history stays in date order, with the first date's existing drawing ahead of the
    // added one.
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/1/2026 9 9 9", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
    EXPECT_NE(all.out.find("3 new drawings from 12/1/2026 to 12/2/2026"), std::string::npos);

    // A second identical run finds all four rows already present. The first 16 characters are the
    // zero count's line plus the 4 that begins the next one.
    Outcome again = run(folder, {"--import", file, "--draw", "all"});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out.substr(0, 16), "0 new drawings\n4");
}

TEST(ImportCommand, AnotherGameOfTheCatalogue) {
    // A default folder; --game picks another catalogue game by name, and its history file is
    // created under DATA with the blank in the name turned into an underscore.
    ProgramFolder folder;
    // A date followed by packed digits; the history stores the digits apart.
    folder.write("results.txt", {"12/1/2026 1234"});
    Outcome r = run(folder, {"--import", pathOf(folder, "results.txt"), "--game", "Demo Pick-4"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(folder.read("DATA/Demo_Pick-4.dat"), Lines{"12/1/2026 1 2 3 4"});
}

TEST(ImportCommand, RefusalsWriteNothingAndSayWhy) {
    ProgramFolder folder;
    folder.setHistory({"12/1/2026 1 1 1"});
    // A file naming two games, and another holding four digits for a three-digit game.
    folder.write("two.csv", {"game,date,numbers", "Pick 3,12/2/2026,123", "Daily 3,12/2/2026,456"});
    folder.write("p4.csv", {"12/2/2026,1234"});
    const QString two = pathOf(folder, "two.csv");
    // Each case gives the arguments, the expected exit code and a piece of the error text. Code 3
    // is for a file whose games or draw times do not fit, code 1 for a file or game that cannot be
    // found or used, and code 2 for a usage mistake.
    struct Case {
        QStringList args;
        int code;
        const char* said;
    } cases[] = {
        {{"--import", two}, 3, "several games: Pick 3, Daily 3"},
        {{"--import", two, "--file-game", "Cash 3"}, 3, "no drawings of the game \"Cash 3\""},
        {{"--import", two, "--file-game", "Daily 3", "--draw", "EVE"}, 3, "names no draw times"},
        {{"--import", pathOf(folder, "p4.csv")}, 1, "no drawing of 3 digits"},
        {{"--import", pathOf(folder, "none.csv")}, 1, "Cannot open file"},
        {{"--import", two, "--game", "Nobody"}, 1, "holds no game \"Nobody\""},
        {{"--game", "Demo Pick-4"}, 2, "--import FILE or --update is missing"},
        {{"--import"}, 2, "option --import needs a value"},
        {{"--import", two, "--fast"}, 2, "unknown option --fast"},
    };
    // Every refusal must leave the output stream empty, and after the whole table the history must
    // be unchanged.
    for (const auto& c : cases) {
        Outcome r = run(folder, c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_EQ(folder.read(folder.historyRelative()), Lines{"12/1/2026 1 1 1"});

    // Naming one of the file's games with --file-game takes only its row, 4 5 6.
    Outcome chosen = run(folder, {"--import", two, "--file-game", "Daily 3"});
    EXPECT_EQ(chosen.code, 0) << chosen.err;
    EXPECT_EQ(folder.read(folder.historyRelative()), (Lines{"12/1/2026 1 1 1", "12/2/2026 4 5 6"}));
}

TEST(ImportCommand, HelpVersionAndWhenItRuns) {
    ProgramFolder folder;
    // rfind from position 0 tests that the help text starts with the usage line.
    Outcome help = run(folder, {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: zarvento [--import FILE", 0), 0u) << help.out;
    for (const char* said :
         {"a game whose name says several or none takes every draw",
          "(in 2026: 26 is 2026, 27 is 1927)", "edit the drawing in Edit Drawings",
          "4 merged, but rows in conflict were left out"})
        EXPECT_NE(help.out.find(said), std::string::npos) << said;
    Outcome version = run(folder, {"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "Zarvento For R3O4 5.0\n");

    // isCommandLine decides whether the arguments ask for the command rather than the windows.
    // Options the windowing toolkit takes itself, given with their values, leave the windows in
    // charge. A toolkit option missing its value, an unknown option or a bare file name count as a
    // command line.
    EXPECT_TRUE(isCommandLine(QStringList{"zarvento", "--import=x"}));
    EXPECT_TRUE(isCommandLine(QStringList{"zarvento", "-h"}));
    EXPECT_FALSE(isCommandLine(QStringList{"zarvento"}));
    EXPECT_FALSE(isCommandLine(QStringList{"zarvento", "-platform", "offscreen"}));
    EXPECT_FALSE(isCommandLine(QStringList{"zarvento", "--style=fusion", "-reverse"}));
    EXPECT_TRUE(isCommandLine(QStringList{"zarvento", "-platform"}));
    EXPECT_TRUE(isCommandLine(QStringList{"zarvento", "--bogus"}));
    EXPECT_TRUE(isCommandLine(QStringList{"zarvento", "file.csv"}));
}

TEST(ImportCommand, AnInstalledProgramWorksInThePlayersDataFolderOrTheOneNamed) {
    // The program in <prefix>/bin, its files in <prefix>/share/zarvento, as a
    // package installs them, and a player's data folder of its own.
    const ProgramFolder shipped("Demo Pick-3", 3);
    QTemporaryDir prefix;
    const std::string root = prefix.path().toStdString() + "/";
    QDir().mkpath(QString::fromStdString(root + "bin"));
    QDir().mkpath(QString::fromStdString(root + "share/zarvento/manual"));
    const auto put = [&](const std::string& to, const std::string& bytes) {
        writeFileBytes(root + to, bytes);
    };
    put("share/zarvento/manual/index.html", "manual");
    put("share/zarvento/LotterySet.ini", shipped.bytes("LotterySet.ini"));
    put("share/zarvento/R3O4 Lottery USA.ini", shipped.bytes("R3O4 Lottery USA.ini"));
    put("results.txt", "12/1/2026 123\n");
    // The data-home variable is saved for restoring at the end, then pointed at root/data, so the
    // player's data folder becomes data/zarvento under the temporary root.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root + "data"));

    std::ostringstream out, err;
    const QString results = QString::fromStdString(root + "results.txt");
    // The program directory passed is bin/, which holds no settings, so the import must take them
    // from share/zarvento and work in the data folder.
    EXPECT_EQ(runCommandLine({"zarvento", "--import", results}, root + "bin/", out, err,
                             QDate(2026, 12, 12)),
              kImportDone)
        << err.str();
    const std::string data = root + "data/zarvento/";
    EXPECT_EQ(readLines(data + "DATA/Demo_Pick-3.dat"), Lines{"12/1/2026 1 2 3"});
    // The settings file is copied into the data folder; nothing is written beside the program or
    // among the shared files.
    EXPECT_EQ(readFileBytes(data + "LotterySet.ini"), shipped.bytes("LotterySet.ini"));
    EXPECT_NE(out.str().find("Written to " + data + "DATA/Demo_Pick-3.dat"), std::string::npos)
        << out.str();
    EXPECT_FALSE(pathExists(root + "bin/LotterySet.ini"));
    EXPECT_FALSE(pathExists(root + "share/zarvento/DATA"));

    // --folder names another one, for the command as for the windows.
    const QStringList mine = {"zarvento", "--import", results, "--folder",
                              QString::fromStdString(root + "mine")};
    // folderOption reads the folder from both spellings of the option.
    EXPECT_EQ(folderOption(mine), root + "mine");
    EXPECT_EQ(folderOption({"zarvento", "--folder=" + QString::fromStdString(root + "x")}),
              root + "x");
    // --folder alone asks for no command, since it applies to the windows as well.
    EXPECT_FALSE(isCommandLine(QStringList{"zarvento", "--folder", "x"}));
    EXPECT_EQ(runCommandLine(mine, root + "bin/", out, err, QDate(2026, 12, 12)), kImportDone)
        << err.str();
    EXPECT_EQ(readLines(root + "mine/DATA/Demo_Pick-3.dat"), Lines{"12/1/2026 1 2 3"});
    // A null value means the variable was unset before, so it is removed rather than set empty.
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
}

TEST(UpdateCommand, FetchesFromTheGamesSourceMergesAsImportDoesAndFailsWritingNothing) {
    ProgramFolder folder("NJ Pick 3 Midday", 3);
    folder.setHistory({"12/1/2026 1 1 1"});
    const std::string history = folder.bytes(folder.historyRelative());
    // A local HTTP server answering three paths: a CSV of results, an HTML page and a 404.
    TestHttpServer server;
    server.answer("/nj.csv", TestHttpServer::reply("200 OK", "date,draw,numbers\r\n"
                                                             "12/2/2026,EVE,333\r\n"
                                                             "12/2/2026,MID,222\r\n"));
    server.answer("/page", TestHttpServer::reply("200 OK", "<html><body>Results</body></html>"));
    server.answer("/gone", TestHttpServer::reply("404 Not Found", ""));

    // No source yet: the file to write it in is named.
    Outcome none = run(folder, {"--update"});
    // --update with no source for the game is refused, and the message names the settings file
    // where its line belongs.
    EXPECT_EQ(none.code, kImportRefused);
    EXPECT_NE(none.err.find("has no results source: add its line to \"" + folder.dir() +
                            "Result Sources.ini\""),
              std::string::npos)
        << none.err;

    // Each failure names the address and writes nothing.
    for (const std::string path : {"/page", "/gone"}) {
        // Neither the HTML page nor the 404 yields drawings. Each is refused with its address in
        // quotes, and the history's bytes stay equal to the saved copy.
        Outcome failed =
            run(folder, {"--update", "--source", QString::fromStdString(server.address(path))});
        EXPECT_EQ(failed.code, kImportRefused) << path;
        EXPECT_NE(failed.err.find("\"" + server.address(path) + "\""), std::string::npos)
            << failed.err;
        EXPECT_NE(failed.err.find("Nothing was written."), std::string::npos) << failed.err;
        EXPECT_EQ(folder.bytes(folder.historyRelative()), history) << path;
    }

    // The game's line: its draw option is the importer's.
    folder.write("Result Sources.ini",
                 {"# results", "NJ Pick 3 Midday | " + server.address("/nj.csv") + " | draw=all"});
    // The line's fields are the game, the address and draw=all, so both rows of the second date
    // are taken although the game's name carries midday; the dry run writes nothing.
    Outcome dry = run(folder, {"--update", "--dry-run"});
    EXPECT_EQ(dry.code, kImportDone) << dry.err;
    EXPECT_EQ(folder.bytes(folder.historyRelative()), history);
    // Two new drawings, written after the history's one.
    Outcome merged = run(folder, {"--update"});
    EXPECT_EQ(merged.code, kImportDone) << merged.err;
    EXPECT_NE(merged.out.find("2 new drawings from 12/2/2026 to 12/2/2026"), std::string::npos)
        << merged.out;
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
    // A second update adds nothing.
    const std::string after = folder.bytes(folder.historyRelative());
    Outcome again = run(folder, {"--update"});
    EXPECT_EQ(again.code, kImportDone);
    EXPECT_NE(again.out.find("0 new drawings"), std::string::npos) << again.out;
    EXPECT_EQ(folder.bytes(folder.historyRelative()), after);

    // An address without a scheme, and --import together with --update, are both usage errors.
    EXPECT_EQ(run(folder, {"--update", "--source", "www.example.org"}).code, kImportUsage);
    EXPECT_EQ(run(folder, {"--import", "x", "--update"}).code, kImportUsage);
}

TEST(ImportCommand, SettingsTheWindowsWouldNotUseAreRefused) {
    // A program folder two levels down, so that a name climbing out of it lands
    // where the test sees it.
    QTemporaryDir sandbox;
    const std::string root = localPath(sandbox.path()) + "/";
    const std::string appDir = root + "a/program/";
    // Only an empty DATA directory and a catalogue line exist; results.txt holds one good line and
    // one short line.
    QDir().mkpath(displayPath(appDir + "DATA"));
    writeLines(appDir + "R3O4 Lottery USA.ini", {"Demo Pick-3 |P3"});
    writeLines(appDir + "results.txt", {"12/1/2026 1 2 3", "12/2/2026 1 2"});
    const QString file = displayPath(appDir + "results.txt");

    // Each entry is the lines of a LotterySet.ini, a game name and then a digit count.
    std::vector<Lines> settings;
    for (const std::string& name : kHostileNames)
        if (name.find_first_of("\r\n") == std::string::npos) // else line 1 is its first part
            settings.push_back({name, "3"});
    // A name with parent steps, the known game with digit counts 1, 2, 5, 9 and 50, and the known
    // game with no count line complete the list.
    settings.push_back({"../../escaped", "3"});
    for (const char* digits : {"1", "2", "5", "9", "50"})
        settings.push_back({"Demo Pick-3", digits});
    settings.push_back({"Demo Pick-3"});
    // For every settings file, the import must be refused with an error naming a line of
    // LotterySet.ini and must print nothing.
    for (const Lines& lines : settings) {
        SCOPED_TRACE(testing::PrintToString(lines));
        writeLines(appDir + "LotterySet.ini", lines);
        std::ostringstream out, err;
        const int code = runCommandLine({"zarvento", "--import", file}, appDir, out, err);
        EXPECT_EQ(code, kImportRefused);
        EXPECT_NE(err.str().find("LotterySet.ini\": line "), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // Every file under the sandbox, hidden ones included, is listed by its path below the sandbox
    // and sorted. Only the three files the test wrote may be there, so no history or other file
    // was created anywhere, even outside the program folder.
    QStringList written;
    QDirIterator it(sandbox.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        written << it.next().mid(sandbox.path().size());
    written.sort();
    EXPECT_EQ(written.join(", ").toStdString(),
              "/a/program/LotterySet.ini, /a/program/R3O4 Lottery USA.ini, /a/program/results.txt");
}

TEST(ImportCommand, RefusesWhileAWindowHoldsTheFolder) {
    ProgramFolder folder;
    folder.setHistory({"12/1/2026 1 1 1"});
    folder.write("results.txt", {"12/2/2026 2 2 2"});
    const QString file = pathOf(folder, "results.txt");
    {
        // The lock stands for an open window; acquire must report Held, or ASSERT ends the test
        // here.
        ProgramFolderLock window(folder.dir());
        ASSERT_EQ(window.acquire(), ProgramFolderLock::Outcome::Held);
        Outcome r = run(folder, {"--import", file});
        EXPECT_EQ(r.code, kImportRefused);
        // The refusal names the folder, this process's id and the host, points to the window's own
        // import, and ends with one newline.
        EXPECT_EQ(r.err, "zarvento: Zarvento For R3O4 is open in \"" + folder.dir() +
                             "\" (process " + std::to_string(QCoreApplication::applicationPid()) +
                             " on " + QSysInfo::machineHostName().toStdString() +
                             "); import there (Edit Drawings, Import...) or close it first. "
                             "Nothing was written.\n");
        EXPECT_EQ(folder.read(folder.historyRelative()), Lines{"12/1/2026 1 1 1"});
        // Reading is no danger to the window.
        EXPECT_EQ(run(folder, {"--import", file, "--dry-run"}).code, kImportDone);
    }
    // Once the block has ended and the lock object is gone, the same import succeeds.
    Outcome r = run(folder, {"--import", file});
    EXPECT_EQ(r.code, kImportDone) << r.err;
    EXPECT_EQ(folder.read(folder.historyRelative()), (Lines{"12/1/2026 1 1 1", "12/2/2026 2 2 2"}));
}

// The program itself, as a terminal starts it.
TEST(ProgramStart, WrongArgumentsAndNoDisplayEndInOneLine) {
    // Each case holds the arguments, the DISPLAY value, the expected exit code and the start of
    // the error text.
    struct Case {
        QStringList args;
        QString display;
        int code;
        const char* said;
    } cases[] = {
        {{"--bogus"}, ":0", 2, "zarvento: unknown option --bogus\nTry 'zarvento --help'.\n"},
        {{"results.csv"},
         ":0",
         2,
         "zarvento: unexpected argument results.csv\nTry 'zarvento --help'.\n"},
        {{}, "", 1, "zarvento: cannot open its windows: no display is set"},
        {{"-style", "fusion"}, ":98", 1, "zarvento: cannot open its windows: the display \":98\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the platform and Wayland variables removed, DISPLAY alone says where windows would
        // open. An empty value stands for no display and ":98" for one the case expects to be
        // unreachable. The two argument mistakes must end in a usage error whatever the display.
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", c.display);
        program.setProcessEnvironment(env);
        program.start(ZV_PROGRAM, c.args);
        // A start that hangs fails here after 60 seconds instead of stalling the run.
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.code);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(err.startsWith(c.said)) << err.toStdString();
        // One line says what is wrong; a usage error adds where to read more.
        EXPECT_EQ(err.count('\n'), c.code == 2 ? 2 : 1) << err.toStdString();
    }
}

TEST(ImportCommand, AGameOfBothDrawTimesTakesBothAndConflictsAreListed) {
    // A game carrying both draw times takes midday and evening rows alike; the history holds the
    // first date's midday 1 1 1 and evening 2 2 2.
    ProgramFolder folder("NJ Pick-3 Midday Evening", 3);
    folder.setHistory({"12/1/2026 1 1 1", "12/1/2026 2 2 2"});
    folder.write("results.csv", {"date,draw,numbers", "12/2/2026,EVE,333", "12/2/2026,MID,222",
                                 "12/1/2026,EVE,999", "12/1/2026,MID,111", "12/2/2026,EVE,444",
                                 "12/30/2026,MID,555", "12/2/2026,1-2"});
    Outcome r = run(folder, {"--import", pathOf(folder, "results.csv")});
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_EQ(r.out, "2 new drawings from 12/2/2026 to 12/2/2026\n"
                     "1 already in the history\n"
                     "2 conflicts, the number listed first kept:\n"
                     "  12/1/2026 Evening: history 2 2 2, file 9 9 9 (line 4)\n"
                     "  12/2/2026 Evening: file 3 3 3 (line 2), file 4 4 4 (line 6)\n"
                     "  To take another number, edit the drawing in Edit Drawings.\n"
                     "2 lines refused\n"
                     "  line 7: \"12/30/2026,MID,555\" (dated after today, 12/12/2026)\n"
                     "  line 8: \"12/2/2026,1-2\" (2 digits, not 3)\n"
                     "Written to " +
                         folder.path(folder.historyRelative()) + "\n");
    // The kept numbers 2 2 2 and 3 3 3 sit in date order beside the new midday 2 2 2.
    EXPECT_EQ(folder.read(folder.historyRelative()),
              (Lines{"12/1/2026 1 1 1", "12/1/2026 2 2 2", "12/2/2026 2 2 2", "12/2/2026 3 3 3"}));
}

namespace {

// The lines of one grid of the CSV: the `grid`-th block between empty lines.
std::vector<std::string> csvBlock(const std::string& text, size_t grid) {
    // Every empty line starts a new block, so "a\nb\n\nc\n" gives the blocks {a, b} and {c}, and
    // two empty lines in a row leave an empty block between them.
    std::vector<std::vector<std::string>> blocks(1);
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        // Without a final newline, end is npos and substr takes the rest of the text.
        const std::string line = text.substr(at, end - at);
        if (line.empty())
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    // A grid number past the last block gives an empty list rather than failing.
    return grid < blocks.size() ? blocks[grid] : std::vector<std::string>{};
}

} // namespace

TEST(StatsCommand, WritesAPageOverTheChosenRange) {
    ProgramFolder folder("NJ Pick 3", 3);
    // 1/1 drawn once, then two drawings a date, midday first.
    folder.setHistory(
        {"1/1/2026 1 2 3", "1/2/2026 1 2 9", "1/2/2026 5 5 5", "1/3/2026 3 2 1", "1/3/2026 0 0 0"});

    // With five drawings, fewer than 30, a span from the first date equals the default span, so
    // the two outputs must match byte for byte.
    Outcome sums = run(folder, {"--stats", "sums", "--from", "1/1/2026"});
    ASSERT_EQ(sums.code, 0) << sums.err;
    // With fewer than 30 drawings the default range is all of them, as in the window.
    Outcome all = run(folder, {"--stats", "sums"});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_EQ(all.out, sums.out);

    // Block 0 is the sums table: a title line and one row for each sum from 0 to 27 of three
    // digits, 29 lines in all, so index 7 is sum 6.
    const auto grid = csvBlock(sums.out, 0);
    ASSERT_EQ(grid.size(), 29u);
    EXPECT_EQ(grid[0],
              "Sum,Straights,Count,Expected,z,Mark,Skip,Skip Chance,Longest Skip,Average Skip");
    // Sum 6 at drawings 1 and 4 of 5 (123, 321): 5 x 28/1000 = 0.14, z 5.0, and
    // no mark: five drawings are too few to judge.
    EXPECT_EQ(grid[7], "6,28,2,0.1,5.0,,1,97.2%,2,2.0");
    EXPECT_EQ(csvBlock(sums.out, 1)[0], "Root Sum,Straights,Count,Expected,z,Mark,Skip,Skip "
                                        "Chance,Longest Skip,Average Skip");
    // Block 2 holds the chance tests, block 3 the skips and block 4 a single line saying there are
    // too few drawings.
    const auto tests = csvBlock(sums.out, 2);
    ASSERT_EQ(tests.size(), 3u);
    EXPECT_EQ(tests[0], "Test,Drawings,Chi-square,Degrees of Freedom,p,Verdict");
    EXPECT_EQ(tests[1], "Sums,5,,,,Too few drawings to judge the sums against chance (5 drawings)");
    const auto skips = csvBlock(sums.out, 3);
    ASSERT_EQ(skips.size(), 3u);
    EXPECT_EQ(skips[1].substr(0, 10), "Sums,1 2 3"); // 0 0 0 came last
    EXPECT_EQ(csvBlock(sums.out, 4), std::vector<std::string>{"Too few drawings to judge"});

    // The evening drawings of 1/2 through 1/3: 5 5 5 and 0 0 0 (the lone 1/1 is left out).
    Outcome evening =
        run(folder, {"--stats", "distribution", "--from", "1/2/2026", "--draw", "Evening"});
    ASSERT_EQ(evening.code, 0) << evening.err;
    const auto rows = csvBlock(evening.out, 0);
    ASSERT_EQ(rows.size(), 3u);
    // The distribution page writes three groups of ten digit columns, one group per position, with
    // each digit in its own column. So 5 5 5 fills the sixth column of each group and 0 0 0 the
    // first.
    EXPECT_EQ(rows[0].substr(0, 25), "Date,0,1,2,3,4,5,6,7,8,9,");
    EXPECT_EQ(rows[1], "1/2/2026,,,,,,5,,,,,,,,,,5,,,,,,,,,,5,,,,");
    EXPECT_EQ(rows[2], "1/3/2026,0,,,,,,,,,,0,,,,,,,,,,0,,,,,,,,,");

    // --last 2 takes the two newest drawings, so the base page has its title line and two rows,
    // the first for 3 2 1.
    Outcome last = run(folder, {"--stats", "base", "--last", "2"});
    ASSERT_EQ(last.code, 0) << last.err;
    EXPECT_EQ(csvBlock(last.out, 0).size(), 3u);
    EXPECT_EQ(csvBlock(last.out, 0)[1].substr(0, 18), "1/3/2026, 3 2 1,3,");

    // The pairs rows follow the title from pair 00 upward, so index 13 holds pair 12.
    Outcome midday = run(folder, {"--stats", "pairs", "--to", "1/2/2026", "--draw", "midday"});
    ASSERT_EQ(midday.code, 0) << midday.err;
    // Only 1 2 9 is a midday drawing there: front pair 12 once.
    EXPECT_EQ(csvBlock(midday.out, 0)[13].substr(0, 7), "12,1,0.");
}

TEST(StatsCommand, ASpanHoldsWhatItsDatesAndItsDrawSay) {
    ProgramFolder folder("NJ Pick 3", 3);
    // 1/1 drawn once (an evening), then two drawings a date, midday first.
    folder.setHistory({"1/1/2026 1 2 3", "1/2/2026 1 2 9", "1/2/2026 5 5 5", "1/3/2026 3 2 1",
                       "1/3/2026 0 0 0", "1/4/2026 4 4 4", "1/4/2026 6 6 6"});
    struct Case {
        QStringList span;
        std::vector<std::string> dates; // the rows of the distribution page
    };
    // Each case's expected dates are the first field of the distribution rows, one row per drawing
    // in the span.
    const Case cases[] = {
        // From = To: that date only, both drawings of it.
        {{"--from", "1/1/2026", "--to", "1/1/2026"}, {"1/1/2026"}},
        {{"--from", "1/3/2026", "--to", "01/03/2026"}, {"1/3/2026", "1/3/2026"}},
        {{"--from", "1/3/2026", "--to", "1/3/2026", "--draw", "evening"}, {"1/3/2026"}},
        // The newest N drawings of the chosen draw.
        {{"--last", "2", "--draw", "evening"}, {"1/3/2026", "1/4/2026"}},
        {{"--last", "3", "--draw", "midday"}, {"1/2/2026", "1/3/2026", "1/4/2026"}},
        {{"--last", "4", "--draw", "evening"}, {"1/1/2026", "1/2/2026", "1/3/2026", "1/4/2026"}},
        {{"--last", "3"}, {"1/3/2026", "1/3/2026", "1/4/2026", "1/4/2026"}},
    };
    for (const Case& c : cases) {
        // The span's options are appended after the page request.
        const Outcome o = run(folder, QStringList{"--stats", "distribution"} << c.span);
        ASSERT_EQ(o.code, 0) << o.err;
        std::vector<std::string> dates;
        for (const std::string& row : csvBlock(o.out, 0))
            dates.push_back(row.substr(0, row.find(',')));
        dates.erase(dates.begin()); // the titles
        EXPECT_EQ(dates, c.dates) << c.span.join(' ').toStdString();
    }
    // A span without drawings of the draw says so, and shows no figure.
    for (const char* page : {"distribution", "frequency", "pairs", "boxes", "sums"}) {
        // The first date has only an evening drawing, so its midday span holds none; every page
        // must exit 0 with the same single line.
        const Outcome none = run(folder, {"--stats", page, "--from", "1/1/2026", "--to", "1/1/2026",
                                          "--draw", "midday"});
        EXPECT_EQ(none.code, 0) << none.err;
        EXPECT_EQ(none.out, "No drawings in this span\n") << page;
    }
}

TEST(StatsCommand, ADateIsTheSameDayWithOrWithoutLeadingZeros) {
    ProgramFolder folder("NJ Pick 3", 3);
    folder.setHistory({"7/31/2026 1 2 3", "8/1/2026 4 5 6", "9/9/2026 7 8 9", "12/1/2026 3 2 1",
                       "12/2/2026 0 0 0"});
    // The plain span covers three drawings, so the title and three rows make 4 lines. The same
    // dates written with leading zeros in either field must give identical output.
    const Outcome plain =
        run(folder, {"--stats", "base", "--from", "8/1/2026", "--to", "12/1/2026"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(csvBlock(plain.out, 0).size(), 4u);
    for (const QStringList& zeros : {QStringList{"--from", "08/01/2026", "--to", "12/01/2026"},
                                     QStringList{"--from", "08/1/2026", "--to", "12/1/2026"}}) {
        const Outcome same = run(folder, QStringList{"--stats", "base"} << zeros);
        EXPECT_EQ(same.code, 0) << same.err;
        EXPECT_EQ(same.out, plain.out) << zeros.join(' ').toStdString();
    }
}

TEST(StatsCommand, RefusesWhatItCannotAnswer) {
    ProgramFolder folder("NJ Pick 3", 3);
    // The second drawing has a letter among its digits.
    folder.setHistory({"1/1/2026 1 2 3", "1/2/2026 1 x 9"});
    struct Case {
        QStringList args;
        int code;
        const char* says;
    };
    // Code 2 marks usage mistakes and code 1 questions the history cannot answer. 999999999999 is
    // beyond the int range, and the message gives the bound 2147483647. The bad history line is
    // reported by its digits once the span reaches it, and midday is refused because this history
    // holds one drawing a date.
    const Case cases[] = {
        {{"--stats", "triples"}, 2, "unknown statistics page triples"},
        {{"--stats", "sums", "--last", "0"}, 2, "--last needs a whole number of drawings from 1"},
        {{"--stats", "sums", "--last", "999999999999"}, 2, "from 1 to 2147483647"},
        {{"--stats", "sums", "--last", "2", "--from", "1/1/2026"}, 2, "--last goes without"},
        {{"--stats", "sums", "--draw", "night"}, 2, "midday or evening"},
        {{"--stats", "sums", "--import", "x.csv"}, 2, "goes without --import"},
        {{"--import", "x.csv", "--from", "1/1/2026"}, 2, "go with --stats"},
        {{"--stats", "sums", "--from", "2/2/2026"}, 1, "no drawing is dated 2/2/2026"},
        {{"--stats", "sums", "--draw", "midday"}, 1, "one drawing a date"},
        {{"--stats", "sums", "--from", "1/1/2026"}, 1, "1 x 9"},
        {{"--stats", "sums", "--from", "1/2/2026", "--to", "1/1/2026"},
         1,
         "From 1/2/2026 is after To 1/1/2026"},
    };
    // Every refusal must leave the output stream empty.
    for (const Case& c : cases) {
        Outcome o = run(folder, c.args);
        EXPECT_EQ(o.code, c.code) << c.args.join(' ').toStdString() << "\n" << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST(ImportCommand, PlaysCoveringTheNewDrawingsAreCheckedOnceAndSaidInOneLine) {
    ProgramFolder folder("NJ Pick-3 Midday Evening", 3);
    folder.setHistory({"12/1/2026 1 1 1", "12/1/2026 2 2 2"});
    // plays is the path of this game's plays file, taken from the folder's loaded state.
    const std::string plays = gameFolderOf(folder.loadedState()).plays();
    SavedPlay box;
    box.saved = QDate(2026, 12, 1);
    box.wager = Wager::Box;
    box.stake = 50;
    // The box play covers the next two drawings from a given drawing place, both draws of a date,
    // with tickets 3 2 1 and 9 9 9.
    box.cover = {PlaySpan::Next, 2, DrawingPlace{QDate(2026, 12, 1), 2}, {}, {}, DrawChoice::Whole};
    box.tickets = {"3 2 1", "9 9 9"};
    addPlay(plays, 3, box);
    // A copy of the box play that wagers on the front pair with no stake and the single ticket 5 5
    // 0.
    SavedPlay pair = box;
    pair.wager = Wager::FrontPair;
    pair.stake.reset();
    pair.tickets = {"5 5 0"};
    addPlay(plays, 3, pair);
    QDir().mkpath(pathOf(folder, "prizes"));
    // The prize figures give only a Box 6-way prize, 40.00 per 0.50 stake.
    folder.write("prizes/nj.txt",
                 {"# the shipped figures", "game NJ Pick-3 Midday Evening", "digits 3",
                  "from 11/14/2022", "Box 6-way: 40.00 per 0.50; stakes 0.50 1.00"});
    folder.write("day2.csv", {"12/2/2026,MID,123", "12/2/2026,EVE,556"});
    // The new drawings are midday 123 and evening 556. Ticket 3 2 1 wins Box 6-way on 123 for $40,
    // and 5 5 0 wins the front pair 55 of 556, which has no figure. That makes 2 wins, $40 and 1
    // prize not known.
    Outcome r = run(folder, {"--import", pathOf(folder, "day2.csv")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Written to "), std::string::npos) << r.out;
    // The checked line comes right after the "Written to" line and ends the output.
    EXPECT_EQ(r.out.substr(r.out.find('\n', r.out.find("Written to ")) + 1),
              "2 plays checked on 2 drawings, 12/2/2026 midday to 12/2/2026 evening: 2 wins, $40, "
              "1 prize not known\n");

    // Nothing new: no line, and the plays file is not written again.
    const std::string before = readFileBytes(plays);
    // Unchanged bytes show the plays file was not rewritten when nothing new arrived.
    Outcome again = run(folder, {"--import", pathOf(folder, "day2.csv")});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out.find("checked"), std::string::npos) << again.out;
    EXPECT_EQ(readFileBytes(plays), before);

    // --update says the same for the drawings it fetches.
    SavedPlay evening = box;
    // A third play covering one evening by date; day3.csv goes to --update as a percent-encoded
    // file address, so a local file serves as the source.
    evening.cover = {PlaySpan::Dates,    1, std::nullopt, QDate(2026, 12, 3), QDate(2026, 12, 3),
                     DrawChoice::Evening};
    addPlay(plays, 3, evening);
    folder.write("day3.csv", {"12/3/2026,EVE,123", "12/3/2026,MID,777"});
    const QString day3 =
        QUrl::fromLocalFile(pathOf(folder, "day3.csv")).toString(QUrl::FullyEncoded);
    Outcome update = run(folder, {"--update", "--source", day3});
    EXPECT_EQ(update.code, 0) << update.err;
    // Only the evening 123 falls in that play's span, and the box ticket wins Box 6-way for $40.
    EXPECT_NE(update.out.find("\n1 play checked on 12/3/2026 evening: 1 win, Box 6-way, $40\n"),
              std::string::npos)
        << update.out << update.err;

    // A plays file that cannot be read is said; the drawings merged all the same.
    folder.writeBytes(gameFolderOf(folder.loadedState()).fileName() + "/Plays.txt", "garbage\n");
    folder.write("day4.csv", {"12/4/2026,MID,777"});
    Outcome broken = run(folder, {"--import", pathOf(folder, "day4.csv")});
    EXPECT_EQ(broken.code, 0);
    EXPECT_NE(broken.err.find("the plays were not checked: \"" + plays + "\" line 1"),
              std::string::npos)
        << broken.err;
    EXPECT_EQ(folder.read(folder.historyRelative()).back(), "12/4/2026 7 7 7");
}
