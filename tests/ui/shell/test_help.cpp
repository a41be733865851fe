/*
 * Tests the HTML manual in the source data folder and the help window built on it. One test checks
 * that every local link, picture and anchor resolves. It also checks that each window's help page
 * exists and that each filter has a numbered heading. Another builds widget chains and checks that
 * the innermost widget with a help topic picks the page. The HelpWindow tests cover contents, link
 * history, find with wrap-around, reporting a missing page or manual once, F1 inside a modal
 * dialog and from the main window, and the Help menu. The last test also checks that every
 * shortcut is listed on the keys page.
 */
#include "logic/filters/filter.h"
#include "support/controls.h"
#include "support/grab.h"
#include "support/modal_answer.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "ui/shell/help_pages.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// ZV_SOURCE_DIR is a string macro joined to the literal at compile time; the trailing slash lets
// page names be appended directly.
const QString kManual = QStringLiteral(ZV_SOURCE_DIR "/data/manual/");

// An unreadable page gives an empty string, so the checks that follow fail instead of crashing.
QString pageText(const QString& file) {
    QFile f(kManual + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A plain text search that accepts an anchor written either as name="..." or as id="...".
bool hasAnchor(const QString& file, const QString& anchor) {
    const QString text = pageText(file);
    return text.contains("name=\"" + anchor + "\"") || text.contains("id=\"" + anchor + "\"");
}

// Keeps only the file name of the shown URL, dropping its folder and fragment.
std::string fileOf(const QTextBrowser* browser) {
    return browser->source().fileName().toStdString();
}

} // namespace

TEST(Manual, EveryLinkPictureAndWindowPageIsThere) {
    const QStringList pages = QDir(kManual).entryList({"*.html"}, QDir::Files);
    // Guards against an empty or wrong folder, which would let the loops below pass with nothing
    // checked.
    ASSERT_GE(pages.size(), 10);
    // Group 2 captures the target of each href or src attribute.
    const QRegularExpression links(R"re((href|src)="([^"]+)")re");
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString text = pageText(page);
        EXPECT_TRUE(text.contains("<title>"));
        for (const auto& match : links.globalMatch(text)) {
            const QString target = match.captured(2);
            // Targets starting with "http" are skipped; only local files are checked.
            if (target.startsWith("http"))
                continue;
            // A target such as "#ac" has an empty file part and points into the same page, while
            // "filter-list.html#ac" splits into that file and the anchor "ac".
            const QString file =
                target.section('#', 0, 0).isEmpty() ? page : target.section('#', 0, 0);
            EXPECT_TRUE(QFile::exists(kManual + file)) << target.toStdString();
            if (target.contains('#')) {
                EXPECT_TRUE(hasAnchor(file, target.section('#', 1))) << target.toStdString();
            }
        }
    }
    for (const std::string& page : helpPagesOfWindows()) {
        const QString qpage = QString::fromStdString(page);
        EXPECT_TRUE(QFile::exists(kManual + qpage.section('#', 0, 0))) << page;
        if (qpage.contains('#')) {
            EXPECT_TRUE(hasAnchor(qpage.section('#', 0, 0), qpage.section('#', 1))) << page;
        }
    }
    // Each of the sixteen filters has its own section.
    const QString filters = pageText("filter-list.html");
    // Each heading may carry attributes and an empty anchor element, then a number, a dot and the
    // trimmed caption, escaped so its characters match literally.
    for (int f = 0; f < kFilterCount; ++f) {
        const char* caption = filterInfo(Filter(f)).caption;
        EXPECT_TRUE(filters.contains(
            QRegularExpression("<h2[^>]*>(<a [^>]*></a>)?\\d+\\. " +
                               QRegularExpression::escape(QString(caption).trimmed()) + "</h2>")))
            << caption;
    }
}

TEST(Manual, F1FindsThePageOfTheInnermostKnownWindow) {
    // Each case is a chain of widgets from the outermost window to the focused
    // control, with the topic each carries (none for most controls).
    using T = std::optional<HelpTopic>;
    const T none;
    struct Case {
        std::vector<T> chain;
        std::string page;
    } cases[] = {
        {{HelpTopic::GettingStarted, HelpTopic::Tickets, none, HelpTopic::Filters, none, none},
         "filters.html"},
        {{HelpTopic::GettingStarted, HelpTopic::Tickets, none, none}, "tickets.html"},
        {{HelpTopic::Tickets, HelpTopic::CheckWinning, none}, "winning.html"},
        {{HelpTopic::Tickets, HelpTopic::Printing, none}, "printing.html"},
        {{HelpTopic::Tickets, HelpTopic::TestFilters, none}, "filters.html#test"},
        {{HelpTopic::Tickets, none, HelpTopic::DeleteDrawings}, "delete-drawings.html"},
        {{HelpTopic::History, none, none}, "history.html"},
        {{HelpTopic::Graph, none}, "graph.html"},
        {{none}, "index.html"},
    };
    // Each new widget is a child of the previous one, and the first is owned by the unique_ptr,
    // whose deletion also removes the whole chain through Qt parenting.
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> outermost;
        QWidget* focus = nullptr;
        for (const T& topic : c.chain) {
            auto* widget = new QWidget(focus);
            if (!outermost)
                outermost.reset(widget);
            if (topic)
                setHelpTopic(widget, *topic);
            focus = widget;
        }
        // The innermost widget with a topic decides the page: a Filters topic nested under Tickets
        // gives filters.html, and a chain with no topic gives index.html.
        EXPECT_EQ(helpPageFor(nearestHelpTopic(focus)), c.page) << c.page;
    }
    // A null widget falls back to the contents page.
    EXPECT_EQ(helpPageFor(nearestHelpTopic(nullptr)), "index.html");
    // helpPageFile drops the anchor and keeps the file.
    EXPECT_EQ(helpPageFile("tickets.html#add-a-ticket"), "tickets.html");
}

struct HelpFixture {
    // Members are built before this body runs, so the folder exists when it is made current.
    HelpFixture() { folder.makeCurrent(); }
    ProgramFolder folder;
    ScriptedPlatform ui;
};

TEST(HelpWindow, ContentsLinksBackForwardAndFind) {
    HelpFixture f;
    HelpWindow w(kManual);
    w.show();
    ASSERT_TRUE(w.showPage(kContentsPage));
    EXPECT_EQ(fileOf(control<QTextBrowser>(w, "HelpBrowser")), "index.html");
    EXPECT_EQ(w.windowTitle(), "Contents - Zarvento For R3O4 Help");
    // Back is disabled because no page has been left yet.
    EXPECT_FALSE(control<QToolButton>(w, "BackButton")->isEnabled());

    // A link on the page leads to the other page, at its anchor.
    emit control<QTextBrowser>(w, "HelpBrowser")->anchorClicked(QUrl("filter-list.html#ac"));
    EXPECT_EQ(fileOf(control<QTextBrowser>(w, "HelpBrowser")), "filter-list.html");
    EXPECT_EQ(control<QTextBrowser>(w, "HelpBrowser")->source().fragment(), "ac");
    EXPECT_TRUE(control<QToolButton>(w, "BackButton")->isEnabled());
    control<QToolButton>(w, "BackButton")->click();
    EXPECT_EQ(fileOf(control<QTextBrowser>(w, "HelpBrowser")), "index.html");
    EXPECT_TRUE(control<QToolButton>(w, "ForwardButton")->isEnabled());
    control<QToolButton>(w, "ForwardButton")->click();
    EXPECT_EQ(fileOf(control<QTextBrowser>(w, "HelpBrowser")), "filter-list.html");
    control<QToolButton>(w, "ContentsButton")->click();
    EXPECT_EQ(fileOf(control<QTextBrowser>(w, "HelpBrowser")), "index.html");
    w.resize(900, 700);
    grabIfAsked(&w, "help_contents");

    // Find in page, also again from the top, and a text that is not there.
    w.showPage("filters.html");
    control<QLineEdit>(w, "FindEdit")->setText("Filters Now!");
    EXPECT_TRUE(w.findInPage());
    EXPECT_EQ(control<QTextBrowser>(w, "HelpBrowser")->textCursor().selectedText(), "Filters Now!");
    // From the first match, finds are repeated until the cursor comes back to the same position,
    // which shows the search wraps to the top; the cap of 50 keeps the loop finite if it never
    // does.
    const int first = control<QTextBrowser>(w, "HelpBrowser")->textCursor().position();
    int wrapped = -1;
    for (int i = 0; i < 50 && wrapped != first; ++i) {
        ASSERT_TRUE(w.findInPage());
        wrapped = control<QTextBrowser>(w, "HelpBrowser")->textCursor().position();
    }
    EXPECT_EQ(wrapped, first);
    control<QLineEdit>(w, "FindEdit")->setText("no such words anywhere");
    EXPECT_FALSE(w.findInPage());
    EXPECT_EQ(control<QLabel>(w, "FindStatus")->text(), "Not found");
    control<QLineEdit>(w, "FindEdit")->setText("Filters Now!");
    w.findInPage();
    grabIfAsked(&w, "help_find");
    EXPECT_TRUE(f.ui.shown.empty());
}

TEST(HelpWindow, AMissingManualOrPageIsReportedOnce) {
    HelpFixture f;
    HelpWindow w(kManual);
    ASSERT_TRUE(w.showPage("tickets.html"));
    // A failed page load shows one message naming the page and keeps the previous page on screen.
    EXPECT_FALSE(w.showPage("no-such-page.html"));
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_TRUE(f.ui.shown[0].text.contains("no-such-page.html"));
    EXPECT_TRUE(f.ui.shown[0].text.contains("is missing"));
    EXPECT_EQ(fileOf(control<QTextBrowser>(w, "HelpBrowser")),
              "tickets.html"); // stays where it was

    // No manual in the program folder: the desk says so and opens no window.
    QWidget owner;
    // The desk asks the lambda for the program folder each time; this folder has no manual, so the
    // message names its manual/index.html and no window is made.
    HelpDesk desk([&] { return f.folder.dir(); }, &owner);
    desk.showContents();
    ASSERT_EQ(f.ui.shown.size(), 2u);
    EXPECT_TRUE(
        f.ui.shown[1].text.contains(QString::fromStdString(f.folder.dir() + "manual/index.html")));
    EXPECT_EQ(desk.window(), nullptr);
}

TEST(HelpWindow, F1OpensThePageOfTheFocusedWindowAlsoOverADialog) {
    HelpFixture f;
    // Keeps the application from quitting when the test's windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::string appDir = std::string(ZV_SOURCE_DIR) + "/data/";
    QWidget main;
    setHelpTopic(&main, HelpTopic::GettingStarted);
    HelpDesk desk([&] { return appDir; }, &main);

    QDialog dialog(&main);
    setHelpTopic(&dialog, HelpTopic::Printing);
    auto* edit = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    // exec() blocks until the answering lambda returns. F1 in the edit finds the dialog's Printing
    // topic, and the help window is a child of the dialog; a second F1 reuses that same window.
    bool shown = answerModal<QDialog>(
        [&] { dialog.exec(); },
        [&](QDialog* open) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_F1);
            auto* help = open->findChild<HelpWindow*>();
            ASSERT_NE(help, nullptr); // owned by the dialog, so the dialog does not block it
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(fileOf(control<QTextBrowser>(*help, "HelpBrowser")), "printing.html");
            QTest::keyClick(edit, Qt::Key_F1); // the same window again
            EXPECT_EQ(open->findChildren<HelpWindow*>().size(), 1);
        });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(f.ui.shown.empty());

    // Without a dialog F1 uses the one help window of the program.
    main.show();
    main.activateWindow();
    // Outside the dialog, F1 on the main widget uses its GettingStarted topic and opens the desk's
    // own window.
    QTest::keyClick(&main, Qt::Key_F1);
    ASSERT_NE(desk.window(), nullptr);
    EXPECT_EQ(fileOf(control<QTextBrowser>(*desk.window(), "HelpBrowser")), "getting-started.html");
    desk.showContents();
    EXPECT_EQ(fileOf(control<QTextBrowser>(*desk.window(), "HelpBrowser")), "index.html");
}

TEST(HelpWindow, HelpMenuOpensTheContentsAndTheKeysPageListsEveryShortcut) {
    HelpFixture f;
    // appDir is set before MainWindow is built so that its help desk finds the manual in the
    // source data folder.
    appState().appDir = std::string(ZV_SOURCE_DIR) + "/data/";
    MainWindow main;
    control<QAction>(main, "Help1")->trigger();
    ASSERT_NE(main.helpDesk()->window(), nullptr);
    EXPECT_EQ(fileOf(control<QTextBrowser>(*main.helpDesk()->window(), "HelpBrowser")),
              "index.html");

    const QString keys = pageText("keys.html");
    int shortcuts = 0;
    // Every action with a shortcut must appear in bold on the keys page, and the fixed count of 14
    // means a new shortcut also needs this number changed.
    for (const QAction* action : main.findChildren<QAction*>()) {
        if (action->shortcut().isEmpty())
            continue;
        ++shortcuts;
        EXPECT_TRUE(keys.contains("<b>" + action->shortcut().toString() + "</b>"))
            << action->text().toStdString();
    }
    EXPECT_EQ(shortcuts, 14);
    EXPECT_TRUE(f.ui.shown.empty());
}
