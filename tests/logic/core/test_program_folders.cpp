/*
 * Tests how the program chooses its working and shipped folders and how it fills the working one.
 * chooseProgramFolders chooses them from three inputs: the folder the program runs from, an
 * optional chosen folder, and a FolderEnvironment of home, data-home and config-home paths.
 * fillWorkingFolder copies the shipped files that the working folder lacks. prepareWorkingFolder
 * does two jobs: on a laid-out start it notes the folder in the config home, and on a packaged
 * start it offers once to copy the player's files from each folder noted. Each test builds its
 * files inside a fresh temporary folder.
 */
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/program_folders.h"
#include "support/scripted_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A scratch tree: files made by their path inside it.
struct Tree {
    // root is built from temp, so temp must be declared first: members are initialised in
    // declaration order.
    QTemporaryDir temp;
    std::string root = temp.path().toStdString() + "/";

    std::string put(const std::string& path, const std::string& bytes = "x") const {
        const QString full = QString::fromStdString(root + path);
        // Makes the parent folders first. section drops the text after the last slash.
        QDir().mkpath(full.section('/', 0, -2));
        writeFileBytes(root + path, bytes);
        return root + path;
    }
    std::string bytes(const std::string& path) const { return readFileBytes(root + path); }
};

// A program folder as the build scripts lay it out, with a player's files.
void layOut(const Tree& t, const std::string& at) {
    // The program, manual, svg, desktop file, store, its .damaged copy and the lock belong to the
    // program folder. The six other files are the player's, and the packaged-start test expects
    // exactly those to be copied.
    t.put(at + "zarvento", "program");
    t.put(at + "manual/index.html", "manual");
    t.put(at + "zarvento.svg");
    t.put(at + "zarvento.desktop");
    t.put(at + "r3o4data.mdb", "store");
    t.put(at + "r3o4data.mdb.damaged", "old store");
    t.put(at + "zarvento.lock", "");
    t.put(at + "LotterySet.ini", "NJ Pick-3\r\n3\r\n");
    t.put(at + "R3O4 Lottery USA.ini", "catalogue with my games");
    t.put(at + "DATA/NJ_Pick-3.dat", "12/11/2026 1 2 3\r\n");
    t.put(at + "DATA/Demo_Pick-3.dat", "my demo");
    t.put(at + "NJ_Pick-3/Tickets.Tkt", "1 2 3\r\n");
    t.put(at + "Windows.ini", "Main 1 2 3 4 0\r\n");
}

} // namespace

TEST(ProgramFolders, LaidOutStaysInstalledMovesToTheDataFolderAndAChoiceWins) {
    Tree t;
    layOut(t, "laid/");
    t.put("usr/bin/zarvento");
    t.put("usr/share/zarvento/manual/index.html");
    // With empty data and config homes, the data folder falls back to the home's .local/share.
    const FolderEnvironment env{t.root + "home", "", ""};
    const std::string data = t.root + "home/.local/share/zarvento/";

    struct Case {
        std::string program, chosen;
        FolderEnvironment env;
        std::string work, shipped;
    };
    // A folder holding manual/index.html is laid out and works in place. A program in usr/bin
    // takes its shipped files from usr/share/zarvento and works in the data home, with or without
    // a trailing slash. A chosen folder gets a slash added, and it decides the working folder
    // only.
    const Case cases[] = {
        {t.root + "laid/", "", env, t.root + "laid/", t.root + "laid/"},
        {t.root + "usr/bin/", "", env, data, t.root + "usr/share/zarvento/"},
        {t.root + "usr/bin",
         "",
         {t.root + "home", t.root + "xdg", ""},
         t.root + "xdg/zarvento/",
         t.root + "usr/share/zarvento/"},
        // A relative data home is not one.
        {t.root + "usr/bin/",
         "",
         {t.root + "home", "xdg", ""},
         data,
         t.root + "usr/share/zarvento/"},
        {t.root + "usr/bin/", t.root + "mine", env, t.root + "mine/",
         t.root + "usr/share/zarvento/"},
        {t.root + "laid/", t.root + "mine/", env, t.root + "mine/", t.root + "laid/"},
        // A build folder, without a manual anywhere, is its own working folder.
        {t.root + "build/", "", env, t.root + "build/", t.root + "build/"},
    };
    // The build case needs a folder that exists and holds no manual.
    QDir().mkpath(QString::fromStdString(t.root + "build"));
    for (const Case& c : cases) {
        const ProgramFolders f = chooseProgramFolders(c.program, c.chosen, c.env);
        EXPECT_EQ(f.work, c.work) << c.program << " " << c.chosen;
        EXPECT_EQ(f.shipped, c.shipped) << c.program << " " << c.chosen;
    }
    // Root ignores permission bits, so this case runs only for other users.
    if (::geteuid() != 0) {
        // A laid-out folder the player cannot write to is not used.
        QFile::setPermissions(QString::fromStdString(t.root + "laid"),
                              QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(chooseProgramFolders(t.root + "laid/", "", env).work, data);
        // Write permission is given back so the temporary folder can still be removed.
        QFile::setPermissions(QString::fromStdString(t.root + "laid"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(ProgramFolders, TheFirstStartCopiesTheShippedFilesAndNeverReplacesOne) {
    Tree t;
    t.put("share/manual/index.html");
    t.put("share/LotterySet.ini", "Demo Pick-3\r\n3\r\n");
    t.put("share/R3O4 Lottery USA.ini", "catalogue");
    t.put("share/DATA/Demo_Pick-3.dat", "demo 3");
    t.put("share/DATA/Demo_Pick-4.dat", "demo 4");
    t.put("work/DATA/Demo_Pick-4.dat", "played with");
    t.put("share/prizes/NJ Pick-3.txt", "nj");
    t.put("share/prizes/VA Pick 3.txt", "va");
    t.put("work/prizes/VA Pick 3.txt", "corrected");
    // Files already in work, the played-with Demo_Pick-4.dat and the corrected VA prize list, must
    // survive the copy.
    const ProgramFolders folders{t.root + "work/", t.root + "share/"};
    fillWorkingFolder(folders);
    EXPECT_EQ(t.bytes("work/prizes/NJ Pick-3.txt"), "nj");
    EXPECT_EQ(t.bytes("work/prizes/VA Pick 3.txt"), "corrected");
    EXPECT_EQ(t.bytes("work/LotterySet.ini"), "Demo Pick-3\r\n3\r\n");
    EXPECT_EQ(t.bytes("work/R3O4 Lottery USA.ini"), "catalogue");
    EXPECT_EQ(t.bytes("work/DATA/Demo_Pick-3.dat"), "demo 3");
    EXPECT_EQ(t.bytes("work/DATA/Demo_Pick-4.dat"), "played with");
    // The manual stays in the shipped folder.
    EXPECT_FALSE(fileExists(t.root + "work/manual/index.html"));

    // Later starts keep what the player changed.
    t.put("work/LotterySet.ini", "Demo Pick-4\r\n4\r\n");
    fillWorkingFolder(folders);
    EXPECT_EQ(t.bytes("work/LotterySet.ini"), "Demo Pick-4\r\n4\r\n");
    // No copy is left behind under a .part name.
    EXPECT_FALSE(fileExists(t.root + "work/LotterySet.ini.part"));

    // A working folder that cannot be made is named.
    t.put("file");
    // "file" is a plain file, so no folder can be made below it. The error must name the DATA
    // folder that failed.
    try {
        fillWorkingFolder({t.root + "file/work/", t.root + "share/"});
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(t.root + "file/work/DATA/"), std::string::npos)
            << e.what();
    }
}

TEST(ProgramFolders, APackagedStartOffersEachLaidOutFolderOnceAndCopiesThePlayersFilesOnly) {
    Tree t;
    layOut(t, "laid/");
    layOut(t, "other/");
    t.put("build/zarvento");
    t.put("bare/manual/index.html");
    t.put("share/manual/index.html");
    t.put("share/DATA/Demo_Pick-3.dat", "shipped demo");
    t.put("share/DATA/Demo_Pick-4.dat", "shipped demo 4");
    // A link may lead anywhere: it is not followed.
    QFile::link(QString::fromStdString(t.root + "share"),
                QString::fromStdString(t.root + "laid/away"));
    const FolderEnvironment env{t.root + "home", "", t.root + "config"};
    const std::string work = t.root + "home/.local/share/zarvento/";
    const ProgramFolders installed{work, t.root + "share/"};
    // Supplies yes/no answers from yesNoAnswers and records the questions and messages that are
    // checked below.
    ScriptedPlatform ui;

    // Each laid-out program notes its folder when it starts; a build folder is not one.
    for (const char* folder : {"laid/", "laid/../laid", "other/", "bare/", "build/"})
        prepareWorkingFolder({t.root + folder, t.root + folder}, env);
    // laid/../laid reaches the same folder, so it is listed once. build/ has no manual and is left
    // out, while bare/ is listed although it has no settings.
    EXPECT_EQ(readLines(t.root + "config/zarvento/program-folders"),
              (Lines{t.root + "laid/", t.root + "other/", t.root + "bare/"}));
    EXPECT_TRUE(ui.questions().isEmpty());

    // The packaged program asks about the two with settings: yes to one, no to the other.
    t.put("home/.local/share/zarvento/DATA/Demo_Pick-3.dat", "played with");
    // The first answer goes to laid/ and the second to other/. bare/ has no settings and is not
    // asked about.
    ui.yesNoAnswers = {true, false};
    prepareWorkingFolder(installed, env);
    ASSERT_EQ(ui.questions().size(), 2);
    EXPECT_TRUE(
        ui.questions()[0].contains(QString::fromStdString("\"" + t.root + "laid/\" there?")));
    // Of laid/'s six player files, Demo_Pick-3.dat was already in the data folder and was kept, so
    // 5 were copied.
    EXPECT_EQ(ui.messages(), QStringList{QString::fromStdString(
                                 "5 files copied from \"" + t.root + "laid/\" to \"" + work +
                                 "\". 1 file was already there and kept.")});
    EXPECT_EQ(t.bytes("home/.local/share/zarvento/DATA/Demo_Pick-3.dat"), "played with");
    EXPECT_EQ(t.bytes("home/.local/share/zarvento/DATA/NJ_Pick-3.dat"), "12/11/2026 1 2 3\r\n");
    EXPECT_EQ(t.bytes("home/.local/share/zarvento/NJ_Pick-3/Tickets.Tkt"), "1 2 3\r\n");
    EXPECT_EQ(t.bytes("home/.local/share/zarvento/LotterySet.ini"), "NJ Pick-3\r\n3\r\n");
    // What the player's folder still lacked came from the shipped files.
    EXPECT_EQ(t.bytes("home/.local/share/zarvento/DATA/Demo_Pick-4.dat"), "shipped demo 4");
    // None of the program's own files, and not the link either, reaches the working folder.
    for (const char* own : {"zarvento", "manual", "zarvento.svg", "zarvento.desktop",
                            "r3o4data.mdb", "r3o4data.mdb.damaged", "zarvento.lock", "away"})
        EXPECT_FALSE(pathExists(work + own)) << own;

    // Asked once: the next start asks nothing.
    prepareWorkingFolder(installed, env);
    // Still two questions: the earlier answers are kept, and no folder is offered again.
    EXPECT_EQ(ui.questions().size(), 2);
}
