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

    contentsButton =
        toolButton("ContentsButton", "Contents", "Contents of the manual", QStyle::SP_DirHomeIcon);
    backButton = toolButton("BackButton", "Back", "Back (Alt+Left)", QStyle::SP_ArrowBack);
    forwardButton =
        toolButton("ForwardButton", "Forward", "Forward (Alt+Right)", QStyle::SP_ArrowForward);
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    findEdit = new QLineEdit;
    findEdit->setObjectName("FindEdit");
    findEdit->setPlaceholderText("Find in page (Ctrl+F)");
    findEdit->setClearButtonEnabled(true);
    findEdit->setMaximumWidth(240);
    findPreviousButton =
        toolButton("FindPreviousButton", "Previous", "Find the previous match", QStyle::SP_ArrowUp);
    findNextButton =
        toolButton("FindNextButton", "Next", "Find the next match (Enter)", QStyle::SP_ArrowDown);
    findStatus = new QLabel;
    findStatus->setObjectName("FindStatus");
    findStatus->setStyleSheet("color: #b00000");

    auto* bar = new QHBoxLayout;
    bar->addWidget(contentsButton);
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addStretch(1);
    bar->addWidget(findEdit);
    bar->addWidget(findPreviousButton);
    bar->addWidget(findNextButton);
    bar->addWidget(findStatus);

    browser = new QTextBrowser;
    browser->setObjectName("HelpBrowser");
    browser->setSearchPaths({folder});
    // Links are followed here, so that a missing page is reported.
    browser->setOpenLinks(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser, 1);

    connect(contentsButton, &QToolButton::clicked, this, [this] { showPage(kContentsPage); });
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QString(kHelpTitle) : title + " - " + kHelpTitle);
        findStatus->clear();
    });
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.scheme() == "http" || link.scheme() == "https" || link.scheme() == "mailto") {
            platform().shellOpen(link.toString());
            return;
        }
        // Links between pages are relative to the page they are on.
        QUrl target = browser->source().resolved(link);
        QString page = target.path().section('/', -1);
        if (page.isEmpty())
            page = browser->source().path().section('/', -1);
        if (!target.fragment().isEmpty())
            page += "#" + target.fragment();
        showPage(page);
    });
    connect(findEdit, &QLineEdit::returnPressed, this, [this] { findInPage(); });
    connect(findEdit, &QLineEdit::textChanged, findStatus, &QLabel::clear);
    connect(findNextButton, &QToolButton::clicked, this, [this] { findInPage(); });
    connect(findPreviousButton, &QToolButton::clicked, this, [this] { findInPage(true); });

    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        findEdit->setFocus();
        findEdit->selectAll();
    });
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, browser, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, browser, &QTextBrowser::forward);
}

bool HelpWindow::showPage(const QString& page) {
    const QString file = page.section('#', 0, 0);
    const QString path = folder_ + file;
    if (!QFileInfo(path).isFile()) {
        platform().showMessage(QString::fromStdString(MissingManualMessage(localPath(path))));
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (page.contains('#'))
        url.setFragment(page.section('#', 1));
    browser->setSource(url);
    return true;
}

bool HelpWindow::findInPage(bool backwards) {
    const QString text = findEdit->text();
    findStatus->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser->find(text, flags))
        return true;
    // Start again from the other end of the page.
    QTextCursor cursor = browser->textCursor();
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    browser->setTextCursor(cursor);
    if (browser->find(text, flags))
        return true;
    findStatus->setText("Not found");
    return false;
}

HelpDesk::HelpDesk(std::function<std::string()> appDir, QWidget* owner)
    : QObject(owner), appDir_(std::move(appDir)), owner_(owner) {
    qApp->installEventFilter(this);
}

void HelpDesk::showContents() {
    showPage(kContentsPage);
}

void HelpDesk::showHelpFor(QWidget* focus) {
    // A dialog without a page of its own gets its owner's.
    showPage(HelpPageFor(nearestHelpTopic(focus)), focus);
}

void HelpDesk::showPage(const std::string& page, QWidget* from) {
    const QString folder = displayPath(manualFolder(appDir_()));
    // A window opened over a modal dialog belongs to that dialog, or the dialog
    // would keep it from being used.
    QWidget* modal = QApplication::activeModalWidget();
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
    window_->activateWindow();
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event) {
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
    if (!focus)
        focus = QApplication::focusWidget() ? QApplication::focusWidget()
                                            : QApplication::activeWindow();
    guarded([&] { showHelpFor(focus); });
    return true;
}
