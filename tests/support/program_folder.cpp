/*
 * Builds a throwaway program folder for a test and swaps it into the program's globals. The
 * constructor writes the settings and catalogue files, an empty history and a store file built
 * from the schema. It also remembers the global app state and store it may later replace. The
 * destructor closes any store it opened and puts both globals back. Every file helper resolves its
 * relative name against dir_, and Qt file calls go through displayPath.
 */
#include "support/program_folder.h"
#include "logic/store/store_schema.h"

#include "logic/core/file_names.h"
#include "logic/games/game_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

void makeStoreFile(const std::string& path) {
    createStoreFromSchema(std::string(ZV_SOURCE_DIR) + "/data/r3o4data.sql", path);
}

// previousState_ is copied in the initialiser list, before makeCurrent or anything else can change
// appState().
ProgramFolder::ProgramFolder(const std::string& gameName, int digitCount)
    : temp_(QDir::tempPath() + "/zarvento folder-XXXXXX"), previousState_(appState()) {
    if (!temp_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    dir_ = localPath(temp_.path()) + "/";
    gameFileName_ = gameFileNameOf(gameName);
    QDir(temp_.path()).mkpath("DATA");
    write("LotterySet.ini", {gameName, std::to_string(digitCount)});
    write("R3O4 Lottery USA.ini", {"Test catalogue", "Demo Pick-3 |P3", "Demo Pick-4 |P4",
                                   gameName + " |P" + std::to_string(digitCount)});
    QDir(temp_.path()).mkpath(displayPath(gameFileName_));
    // Must follow the two lines above: the history path needs gameFileName_, and it lies inside
    // DATA.
    setHistory({});
    makeStoreFile(path("r3o4data.mdb"));
    // The global store in place before any openStore; closeStore and the destructor restore it.
    previousStore_ = resultStore;
}

ProgramFolder::~ProgramFolder() {
    closeStore();
    resultStore = previousStore_;
    appState() = previousState_;
}

AppState ProgramFolder::loadedState() const {
    AppState s;
    s.appDir = dir_;
    loadLotterySet(s, nullptr);
    return s;
}

void ProgramFolder::makeCurrent() const {
    appState() = loadedState();
}

void ProgramFolder::write(const std::string& relative, const Lines& lines) const {
    writeLines(path(relative), lines);
}

void ProgramFolder::writeBytes(const std::string& relative, const std::string& bytes) const {
    QFile f(displayPath(path(relative)));
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + relative);
}

Lines ProgramFolder::read(const std::string& relative) const {
    return readLines(path(relative));
}

std::string ProgramFolder::bytes(const std::string& relative) const {
    QFile f(displayPath(path(relative)));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relative);
    return f.readAll().toStdString();
}

bool ProgramFolder::exists(const std::string& relative) const {
    return QFile::exists(displayPath(path(relative)));
}

// A folder goes with all its contents. A path that does not exist is ignored, since neither call's
// result is checked.
void ProgramFolder::remove(const std::string& relative) const {
    QFileInfo info(displayPath(path(relative)));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

std::string ProgramFolder::historyRelative() const {
    return "DATA/" + gameFileName_ + ".dat";
}

ResultStore& ProgramFolder::openStore() {
    closeStore();
    store_ = std::make_unique<ResultStore>(dir_);
    resultStore = store_.get();
    return *store_;
}

// The previous global comes back only while the global still points at this folder's store, so a
// store installed by other code since then is left in place. The store is then destroyed either
// way.
void ProgramFolder::closeStore() {
    if (store_ && resultStore == store_.get())
        resultStore = previousStore_;
    store_.reset();
}
