#pragma once

#include "logic/core/platform.h"

#include <QAbstractButton>

// Runs the window's handler on every click of the button, inside the error guard.
template <class Window>
void onClick(QAbstractButton* button, Window* window, void (Window::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { guarded([&] { (window->*handler)(); }); });
}
