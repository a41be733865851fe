#pragma once

#include <QAction>

#include <functional>

class QAbstractButton;

// A window's command: the one action that its menu items, buttons and keys
// share. Triggered, it runs the command inside the error guard; run() does the
// same for a caller that needs to know whether the command failed.
class CommandAction : public QAction {
    Q_OBJECT
public:
    CommandAction(QObject* owner, const char* name, const QString& text,
                  std::function<void()> command);
    template <class Window>
    CommandAction(Window* owner, const char* name, const QString& text, void (Window::*handler)())
        : CommandAction(owner, name, text, [owner, handler] { (owner->*handler)(); }) {}

    // Runs the command inside the guard, as a trigger does; a disabled action
    // runs nothing. False when the command failed (its error has been shown).
    bool run();
    // What the action runs from now on.
    void setCommand(std::function<void()> command) { command_ = std::move(command); }

private:
    std::function<void()> command_;
};

// The button triggers `action` when clicked and is enabled with it; it keeps
// its own caption, hints and look.
void triggerOnClick(QAbstractButton* button, QAction* action);
