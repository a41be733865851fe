/*
 * Wraps a std::function command in a QAction whose trigger and run() both pass through guarded,
 * and ties a button's clicks and enabled state to an action.
 */
#include "ui/widgets/command_action.h"

#include "logic/core/platform.h"

#include <QAbstractButton>

CommandAction::CommandAction(QObject* owner, const char* name, const QString& text,
                             std::function<void()> command)
    : QAction(text, owner), command_(std::move(command)) {
    setObjectName(name);
    connect(this, &QAction::triggered, this, [this] { run(); });
}

bool CommandAction::run() {
    // A disabled action runs nothing and counts as not failed, so a caller of run() sees true.
    if (!isEnabled())
        return true;
    return guarded(command_);
}

void triggerOnClick(QAbstractButton* button, QAction* action) {
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, button, &QAbstractButton::setEnabled);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}
