/*
 * Restores and saves a top-level window's geometry and maximized state through the window places
 * kept in the folder named by appState().appDir. Restoring reads the saved place, gives up when
 * the rectangle overlaps no screen's available area, and otherwise sizes, moves and maximizes the
 * window. Keeping saves the normal, unmaximized geometry, so a maximized window later un-maximizes
 * to its earlier size.
 */
#include "ui/widgets/window_place.h"

#include "logic/core/app_state.h"
#include "logic/core/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

bool restoreWindowPlace(QWidget& window, const std::string& name) {
    const std::optional<WindowPlace> place = readWindowPlace(appState().appDir, name);
    if (!place)
        return false;
    const QRect rect(place->x, place->y, place->width, place->height);
    // A screen that is gone (a second monitor unplugged) leaves the window where it is.
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(rect);
    if (!onScreen)
        return false;
    // expandedTo never lets the saved size fall under the window's minimum size.
    window.resize(rect.size().expandedTo(window.minimumSize()));
    window.move(rect.topLeft());
    if (place->maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

void keepWindowPlace(const QWidget& window, const std::string& name) {
    if (appState().appDir.empty())
        return;
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    if (!normal.isValid())
        return;
    // The frame's corner, as move() takes it.
    const QPoint corner = window.isMaximized() ? normal.topLeft() : window.pos();
    saveWindowPlace(
        appState().appDir, name,
        {corner.x(), corner.y(), normal.width(), normal.height(), window.isMaximized()});
}
