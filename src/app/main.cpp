// Start-up: the splash, the windows and modules that live for the whole run,
// then the event loop. The main window's first show loads the current game and
// opens the tickets and statistics windows.
#include "app/command_line.h"
#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"
#include "logic/core/platform.h"
#include "logic/core/program_folders.h"
#include "logic/store/result_store.h"
#include "logic/store/store_repair.h"
#include "ui/shell/main_window.h"
#include "ui/shell/real_platform.h"
#include "ui/shell/splash_window.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The windowing library ends the process (an abort) when it finds no display
// to open windows on, after several lines of its own. While the application is
// made, its messages are held back: a start without a display says so in one
// line and exits 1; otherwise they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, text});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const std::string why = display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                ? "no display is set (DISPLAY is empty)"
                                : "the display \"" + display.toStdString() + "\" cannot be reached";
    std::fprintf(stderr,
                 "zarvento: cannot open its windows: %s; start it on a desktop, or see "
                 "'zarvento --help' for the command line.\n",
                 why.c_str());
    std::_Exit(1);
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : std::exchange(heldMessages, {}))
        qt_message_output(m.type, QMessageLogContext(), m.text);
    return app;
}

int run(QApplication& app, const ProgramFolders& folders) {
    prepareWorkingFolder(folders, currentFolderEnvironment());
    const StoreRepair repair = repairStore(folders.work);
    if (!repair.message.isEmpty())
        platform().showMessage(repair.message);
    if (repair.outcome == StoreRepair::Outcome::Failed)
        return 1;

    auto* splash = new SplashWindow;
    splash->show();
    splash->repaint();
    app.processEvents();
    QThread::msleep(1000);

    // Declared first so that it goes last: the windows show the store.
    std::unique_ptr<ResultStore> store;
    auto mainWindow = std::make_unique<MainWindow>();
    mainWindow->setFolders(folders);
    store = std::make_unique<ResultStore>(folders.work);
    resultStore = store.get();
    if (!resultStore->isConnected())
        platform().showError(resultStore->openError());
    // Made now and kept for the run; the graph window shows the open store.
    mainWindow->aboutBox();
    mainWindow->graphWindow();

    splash->close();
    mainWindow->show();
    const int code = app.exec();
    mainWindow.reset();
    resultStore = nullptr;
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (isCommandLine(argc, argv))
        return commandLineMain(argc, argv);
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    QApplication& app = *application;
    QApplication::setApplicationName(kAppTitle);
    RealPlatform realPlatform;
    setPlatform(&realPlatform);
    const ProgramFolders folders = chooseProgramFolders(
        executableFolder(), folderOption(QApplication::arguments()), currentFolderEnvironment());
    try {
        makeWorkingFolder(folders);
    } catch (const AppError& e) {
        platform().showError(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    ProgramFolderLock folderLock(folders.work);
    if (const auto held = folderLock.acquire(); held != ProgramFolderLock::Outcome::Held) {
        platform().showMessage(QString::fromLocal8Bit(held == ProgramFolderLock::Outcome::Busy
                                                          ? folderLock.busyMessage()
                                                          : folderLock.unavailableMessage()));
        return 1;
    }
    try {
        return run(app, folders);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, kAppTitle, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, kAppTitle, "Unknown error");
    }
    return 1;
}
