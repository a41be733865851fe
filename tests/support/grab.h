#pragma once

#include <QDir>
#include <QWidget>

// Saves a picture of the widget to $ZV_GRAB_DIR/<name>.png when that variable is
// set, so the windows a test builds can be looked at; does nothing otherwise.
inline void grabIfAsked(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("ZV_GRAB_DIR");
    if (dir.isEmpty() || !widget)
        return;
    QDir().mkpath(dir);
    widget->grab().save(dir + "/" + name + ".png");
}
