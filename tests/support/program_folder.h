#pragma once

#include "logic/core/app_state.h"
#include "logic/core/line_file.h"
#include "logic/games/lottery_set.h"
#include "logic/store/result_store.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

// A temporary program folder laid out as an installation ships it: the settings
// file naming one game, a small catalogue, DATA/ with the game's history, the
// game folder and a fresh result store built from the schema file.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& gameName = "Test Pick-3", int digitCount = 3);
    ~ProgramFolder();

    // The folder with a trailing '/'.
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& relative) const { return dir_ + relative; }

    // The AppState that loadLotterySet gives for this folder.
    AppState loadedState() const;
    // Loads this folder into the program's global appState().
    void makeCurrent() const;

    void write(const std::string& relative, const Lines& lines) const;
    void writeBytes(const std::string& relative, const std::string& bytes) const;
    Lines read(const std::string& relative) const;
    std::string bytes(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void remove(const std::string& relative) const;

    // DATA/<GameFileName>.dat of the current game.
    std::string historyRelative() const;
    void setHistory(const Lines& lines) const { write(historyRelative(), lines); }

    // Opens (or reopens) the result store and installs it as the global resultStore.
    ResultStore& openStore();
    void closeStore();

private:
    QTemporaryDir temp_;
    std::string dir_;
    std::string gameFileName_;
    std::unique_ptr<ResultStore> store_;
    ResultStore* previousStore_ = nullptr;
    AppState previousState_;
};

// A fresh store file built from the shipped schema.
void makeStoreFile(const std::string& path);
