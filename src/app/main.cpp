// Start-up: the splash, the windows and modules that live for the whole run,
// then the event loop. The main window's first show loads the current game and
// opens the tickets and statistics windows.
#include "app/command_line.h"
#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/core/folder_lock.h"
#include "logic/core/platform.h"
#include "logic/store/result_store.h"
#include "ui/shell/main_window.h"
#include "ui/shell/real_platform.h"
#include "ui/shell/splash_window.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QThread>

#include <exception>
#include <memory>

namespace {

int run(QApplication& app) {
    auto* splash = new SplashWindow;
    splash->show();
    splash->repaint();
    app.processEvents();
    QThread::msleep(1000);

    // Declared first so that it goes last: the windows show the store.
    std::unique_ptr<ResultStore> store;
    auto mainWindow = std::make_unique<MainWindow>();
    store = std::make_unique<ResultStore>(executableFolder());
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
    if (IsCommandLine(argc, argv))
        return CommandLineMain(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    RealPlatform realPlatform;
    setPlatform(&realPlatform);
    ProgramFolderLock folderLock(executableFolder());
    if (folderLock.acquire() == ProgramFolderLock::Outcome::Busy) {
        platform().showMessage(QString::fromLocal8Bit(folderLock.busyMessage()));
        return 1;
    }
    try {
        return run(app);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, kAppTitle, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, kAppTitle, "Unknown error");
    }
    return 1;
}
