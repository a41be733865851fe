#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

// The manual's window: the pages in a text browser with contents, back and
// forward, find in page, and the links between pages.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `folder` is the manual's folder with a trailing '/'.
    HelpWindow(const QString& folder, QWidget* owner = nullptr);

    // Shows a page ("filters.html", "tickets.html#add-a-ticket"); a page that
    // is not there is reported in one message and the window stays as it was.
    // Answers whether the page is shown.
    bool showPage(const QString& page);
    // Finds the text of the find field in the page, forwards or backwards,
    // starting again at the other end when it runs out. Answers whether found.
    bool findInPage(bool backwards = false);

private:
    QString folder_;
    QTextBrowser* browser_ = nullptr;
    QToolButton* contentsButton_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QToolButton* findNextButton_ = nullptr;
    QToolButton* findPreviousButton_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

// Opens the manual: the contents from the Help menu, and with F1 the page of
// the window or dialog that has the focus. Lives as long as its owner (the main
// window); it watches the keyboard of the whole program for F1.
class HelpDesk : public QObject {
    Q_OBJECT
public:
    // `appDir` answers the program folder (it is known only after start-up).
    HelpDesk(std::function<std::string()> appDir, QWidget* owner);

    void showContents();
    // The page for the widget that has the focus (or the active window).
    void showHelpFor(QWidget* focus);
    // Opens a page; a missing manual or page gets one clear message.
    void showPage(const std::string& page, QWidget* from = nullptr);
    // The window that shows the pages opened from outside a dialog, once opened.
    HelpWindow* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<std::string()> appDir_;
    QWidget* owner_;
    QPointer<HelpWindow> window_;
    // The one window over the modal dialog that asked last.
    QPointer<HelpWindow> overModal_;
};
