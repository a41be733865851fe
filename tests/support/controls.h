#pragma once

#include <QObject>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A control of a window by its object name, as Qt's own tests find them. A
// window without such a control ends the test program, naming the control.
template <class T> T* control(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control named %s in %s\n", name, qPrintable(window.objectName()));
        std::abort();
    }
    return found;
}
