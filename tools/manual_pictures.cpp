// Takes the manual's pictures of the real windows: runs the program's windows
// offscreen on a laid-out demo program folder, clicks through a first round
// (ticks, Build, a filter, a graph, the winning check, the dialogs) and saves
// each window as a PNG. Usage (see scripts/manual-pictures):
//   QT_QPA_PLATFORM=offscreen zarvento_manual_pictures PROGRAM_FOLDER OUT_DIR
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/store/result_store.h"
#include "ui/shell/main_window.h"
#include "ui/stats/graph_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Answers every question with No and keeps every message out of the pictures.
class QuietPlatform : public Platform {
public:
    void showMessage(const QString& text) override { note(text); }
    void showBox(const QString& text, const QString&, Icon) override { note(text); }
    bool askYesNo(const QString& text, const QString&, Icon) override {
        note(text);
        return false;
    }
    void showError(const QString& text) override { note(text); }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&) override { return {}; }
    void shellOpen(const QString&) override {}
    QStringList printers() override { return {}; }
    bool setUpPrinter(QPrinter&) override { return false; }
    QDateTime now() override { return QDateTime(QDate(2026, 12, 1), QTime(9, 30)); }
    qint64 steadyMs() override { return 0; }
    int random(int bound) override { return bound > 1 ? 7 % bound : 0; }

private:
    static void note(const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
};

QString outDir;
constexpr int kPictureWidth = 720;

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void save(QWidget* widget, const char* name) {
    if (!widget) {
        std::fprintf(stderr, "no window for %s\n", name);
        return;
    }
    settle();
    const QString path = outDir + "/" + name + ".png";
    // The help window shows pictures as they are: wide windows are scaled down
    // smoothly here to fit a page.
    QImage picture = widget->grab().toImage();
    if (picture.width() > kPictureWidth)
        picture = picture.scaledToWidth(kPictureWidth, Qt::SmoothTransformation);
    if (!picture.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

template <class W> W* find(QWidget* in, const char* name) {
    return in ? in->findChild<W*>(name) : nullptr;
}

void click(QWidget* in, const char* name) {
    if (auto* button = find<QAbstractButton>(in, name))
        button->click();
    else
        std::fprintf(stderr, "no button %s\n", name);
}

// Runs `open`, which shows a modal dialog; `use` gets the dialog, which is then
// pictured and closed.
void withModal(const std::function<void()>& open, const char* picture,
               const std::function<void(QWidget*)>& use = {}) {
    QTimer::singleShot(50, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (use)
            use(dialog);
        save(dialog, picture);
        if (auto* d = qobject_cast<QDialog*>(dialog))
            d->reject();
        else
            dialog->close();
    });
    open();
}

// Ticks `digits` in digit row `row` (1 = the first position) of a digit grid.
void tick(QWidget* in, int row, std::initializer_list<int> digits) {
    for (int digit : digits)
        for (auto* box : in->findChildren<QCheckBox*>())
            if (box->property("Tag").toInt() == 10 * (row - 1) + digit + 1 && !box->isChecked())
                box->click();
}

QWidget* child(MainWindow& main, const char* name) {
    for (QMdiSubWindow* sub : main.findChild<QMdiArea*>()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub->widget();
    return nullptr;
}

void pictures(MainWindow& main) {
    QWidget* tickets = child(main, "frmTickets");
    tick(tickets, 1, {1, 2, 3, 5, 7});
    tick(tickets, 2, {0, 2, 4, 6, 8, 9});
    tick(tickets, 3, {1, 3, 4, 5, 8});
    click(tickets, "LMDTextButton19"); // Build
    if (auto* sum = find<QCheckBox>(tickets, "CheckBox49")) {
        sum->click();
        find<QLineEdit>(tickets, "LMDEdit9")->setText("10-17");
    }
    if (auto* odd = find<QCheckBox>(tickets, "CheckBox52")) {
        odd->click();
        find<QLineEdit>(tickets, "LMDEdit12")->setText("1-2");
    }
    click(tickets, "LMDTextButton9"); // Filters Now!
    main.bringToFront(tickets);
    save(&main, "main-window");
    save(tickets, "tickets-window");
    save(find<QWidget>(tickets, "LMDPageControl2"), "filters");

    // A graph from the filter's button: the sums of the last 30 drawings.
    click(tickets, "BitBtn9");
    settle();
    GraphWindow& graph = main.graphWindow();
    graph.resize(900, 560);
    save(&graph, "graph-window");
    graph.hide();

    if (auto* pages = find<QTabWidget>(tickets, "LMDPageControl2")) {
        pages->setCurrentIndex(1);
        if (auto* box = find<QCheckBox>(tickets, "CheckBox56"); box && !box->isChecked())
            box->click();
        save(pages, "delete-drawings");
        pages->setCurrentIndex(0);
    }

    QWidget* statistics = child(main, "frmAnalyze");
    if (auto* pages = find<QTabWidget>(statistics, "LMDPageControl")) {
        main.bringToFront(statistics);
        pages->setCurrentIndex(1);
        save(statistics, "statistics-window");
        pages->setCurrentIndex(3);
        save(statistics, "statistics-frequency");
    }

    main.bringToFront(tickets);
    withModal([&] { click(tickets, "LMDTextButton13"); }, "add-ticket",
              [](QWidget* dialog) {
                  tick(dialog, 1, {4});
                  tick(dialog, 2, {0});
                  tick(dialog, 3, {7});
              });
    click(tickets, "LMDTextButton12"); // Add to Check Winning
    save(tickets, "check-winning");
    if (auto* pages = find<QTabWidget>(tickets, "LMDPageControl"))
        pages->setCurrentIndex(0);
    withModal([&] { main.findChild<QAction*>("Prints1")->trigger(); }, "print-dialog");

    // These close the child windows first.
    withModal([&] { main.findChild<QAction*>("LotteryN")->trigger(); }, "select-lottery");
    withModal([&] { main.findChild<QAction*>("DrawsN")->trigger(); }, "edit-drawings");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarvento_manual_pictures PROGRAM_FOLDER OUT_DIR\n");
        return 2;
    }
    QuietPlatform quiet;
    setPlatform(&quiet);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::string folder = localPath(QDir(argv[1]).absolutePath()) + "/";
    outDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);

    ResultStore store(folder);
    resultStore = &store;
    MainWindow main;
    main.setFolders({folder, folder});
    main.resize(1000, 720);
    main.show();
    settle();
    pictures(main);
    main.close();
    resultStore = nullptr;
    return 0;
}
