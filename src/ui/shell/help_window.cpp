/*
 * Shows the HTML manual. HelpWindow is a top-level browser over the manual folder, with Contents,
 * Back and Forward and a find bar. It follows every link itself so that showPage can check that
 * the file exists first. HelpDesk filters the whole application's events, catches a plain F1, and
 * opens the page for the focused widget's nearest topic. That page opens in one shared window, or
 * in a window owned by the active modal dialog when F1 came from inside it; a window made for a
 * page that is missing is deleted again.
 */
#include "ui/shell/help_window.h"

#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "ui/shell/help_pages.h"
#include "ui/shell/product_art.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace {

const char* const kHelpTitle = "Zarvento For R3O4 Help";

// Builds a flat tool button with a standard style icon and its text beside the icon.
QToolButton* toolButton(const char* name, const QString& text, const QString& hint,
                        QStyle::StandardPixmap icon) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpWindow::HelpWindow(const QString& folder, QWidget* owner)
    : QWidget(owner, Qt::Window), folder_(folder) {
    setObjectName("frmHelp");
    setHelpTopic(this, HelpTopic::Contents);
    setWindowTitle(kHelpTitle);
    setWindowIcon(QIcon(productEmblem(64)));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 640);

    contentsButton_ =
        toolButton("ContentsButton", "Contents", "Contents of the manual", QStyle::SP_DirHomeIcon);
    backButton_ = toolButton("BackButton", "Back", "Back (Alt+Left)", QStyle::SP_ArrowBack);
    forwardButton_ =
        toolButton("ForwardButton", "Forward", "Forward (Alt+Right)", QStyle::SP_ArrowForward);
    // These stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    findEdit_ = new QLineEdit;
    findEdit_->setObjectName("FindEdit");
    findEdit_->setPlaceholderText("Find in page (Ctrl+F)");
    findEdit_->setClearButtonEnabled(true);
    findEdit_->setMaximumWidth(240);
    findPreviousButton_ =
        toolButton("FindPreviousButton", "Previous", "Find the previous match", QStyle::SP_ArrowUp);
    findNextButton_ =
        toolButton("FindNextButton", "Next", "Find the next match (Enter)", QStyle::SP_ArrowDown);
    findStatus_ = new QLabel;
    findStatus_->setObjectName("FindStatus");
    findStatus_->setStyleSheet("color: #b00000");

    auto* bar = new QHBoxLayout;
    bar->addWidget(contentsButton_);
    bar->addWidget(backButton_);
    bar->addWidget(forwardButton_);
    bar->addStretch(1);
    bar->addWidget(findEdit_);
    bar->addWidget(findPreviousButton_);
    bar->addWidget(findNextButton_);
    bar->addWidget(findStatus_);

    browser_ = new QTextBrowser;
    browser_->setObjectName("HelpBrowser");
    // Relative resources in the pages resolve against the manual folder.
    browser_->setSearchPaths({folder});
    // Links are followed here, so that a missing page is reported.
    browser_->setOpenLinks(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    connect(contentsButton_, &QToolButton::clicked, this, [this] { showPage(kContentsPage); });
    connect(backButton_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QToolButton::setEnabled);
    // The title becomes, for example, "<page title> - <help title>", or the help title alone for
    // an untitled page; a stale "Not found" is cleared on each new page.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QString(kHelpTitle) : title + " - " + kHelpTitle);
        findStatus_->clear();
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Web and mail links go to the system handler and never load in the browser.
        if (link.scheme() == "http" || link.scheme() == "https" || link.scheme() == "mailto") {
            platform().shellOpen(link.toString());
            return;
        }
        // Links between pages are relative to the page they are on.
        QUrl target = browser_->source().resolved(link);
        QString page = target.path().section('/', -1);
        if (page.isEmpty())
            page = browser_->source().path().section('/', -1);
        if (!target.fragment().isEmpty())
            page += "#" + target.fragment();
        showPage(page);
    });
    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { findInPage(); });
    connect(findEdit_, &QLineEdit::textChanged, findStatus_, &QLabel::clear);
    connect(findNextButton_, &QToolButton::clicked, this, [this] { findInPage(); });
    connect(findPreviousButton_, &QToolButton::clicked, this, [this] { findInPage(true); });

    // The find shortcut moves focus to the find box and selects its text for retyping.
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        findEdit_->setFocus();
        findEdit_->selectAll();
    });
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);
}

bool HelpWindow::showPage(const QString& page) {
    // The page is split at "#": "tickets.html#add-a-ticket" gives the file "tickets.html" and the
    // fragment "add-a-ticket". The file name is appended to folder_ directly, so folder_ needs its
    // closing separator.
    const QString file = page.section('#', 0, 0);
    const QString path = folder_ + file;
    // A missing file is reported and nothing loads; the false result lets callers discard a
    // freshly made window.
    if (!QFileInfo(path).isFile()) {
        platform().showMessage(QString::fromStdString(missingManualMessage(localPath(path))));
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (page.contains('#'))
        url.setFragment(page.section('#', 1));
    browser_->setSource(url);
    return true;
}

// Searches from the cursor. On a miss it moves to the other end of the page and tries once more
// before showing "Not found". Empty text answers false.
bool HelpWindow::findInPage(bool backwards) {
    const QString text = findEdit_->text();
    findStatus_->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags))
        return true;
    // Start again from the other end of the page.
    QTextCursor cursor = browser_->textCursor();
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(cursor);
    if (browser_->find(text, flags))
        return true;
    findStatus_->setText("Not found");
    return false;
}

HelpDesk::HelpDesk(std::function<std::string()> appDir, QWidget* owner)
    : QObject(owner), appDir_(std::move(appDir)), owner_(owner) {
    // Installed on the application, so F1 reaches this filter from every window.
    qApp->installEventFilter(this);
}

void HelpDesk::showContents() {
    showPage(kContentsPage);
}

void HelpDesk::showHelpFor(QWidget* focus) {
    // A dialog without a page of its own gets its owner's.
    showPage(helpPageFor(nearestHelpTopic(focus)), focus);
}

void HelpDesk::showPage(const std::string& page, QWidget* from) {
    // appDir_ is asked on every call, so the folder is current each time.
    const QString folder = displayPath(manualFolder(appDir_()));
    // A window opened over a modal dialog belongs to that dialog, or the dialog
    // would keep it from being used.
    QWidget* modal = QApplication::activeModalWidget();
    // A window counts as fresh when there is none yet or its parent is a different modal dialog;
    // the old one is deleted and one owned by the current modal dialog is made.
    if (modal && from && modal->isAncestorOf(from)) {
        const bool fresh = !overModal_ || overModal_->parentWidget() != modal;
        if (fresh) {
            delete overModal_;
            overModal_ = new HelpWindow(folder, modal);
        }
        if (overModal_->showPage(QString::fromStdString(page))) {
            overModal_->show();
            overModal_->raise();
        } else if (fresh) {
            delete overModal_;
        }
        return;
    }
    // The main help window is made on first use and reused afterwards; if its first page is
    // missing, it is deleted again.
    const bool fresh = !window_;
    if (fresh)
        window_ = new HelpWindow(folder, owner_);
    if (!window_->showPage(QString::fromStdString(page))) {
        if (fresh)
            delete window_;
        return;
    }
    window_->show();
    window_->raise();
    // Only the main window is activated; the window over a modal dialog is only shown and raised.
    window_->activateWindow();
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event) {
    // Only ShortcutOverride and KeyPress events for F1 with no modifier are handled; everything
    // else passes on.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // F1 is ours before any shortcut sees it; the key press follows.
        event->accept();
        return true;
    }
    // The key goes first to the widget with the focus (or to the window); taking
    // it there ends its way through the parents.
    QWidget* focus = qobject_cast<QWidget*>(watched);
    // When the target is not a widget, the focus widget is used, or else the active window.
    if (!focus)
        focus = QApplication::focusWidget() ? QApplication::focusWidget()
                                            : QApplication::activeWindow();
    guarded([&] { showHelpFor(focus); });
    // Returning true consumes F1, so no other widget acts on it.
    return true;
}
