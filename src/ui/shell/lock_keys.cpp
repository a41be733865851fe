/*
 * Reads the Caps, Scroll and Num Lock lights through Xlib's keyboard extension, using two
 * functions looked up in libX11 at run time. The lookup and the three indicator atoms are made
 * once, on the first call, and kept in a static; later calls only query the state. Any missing
 * piece (no X11 display, library, function or indicator name) gives an empty answer, not off.
 */
#include "ui/shell/lock_keys.h"

#include <QGuiApplication>
#include <QLibrary>

namespace {

// The few Xlib entry points needed, resolved from libX11 when the program runs
// on X11, so that nothing links against it.
struct Xkb {
    using Atom = unsigned long;
    using InternAtom = Atom (*)(Display*, const char*, int);
    using GetNamedIndicator = int (*)(Display*, Atom, int*, int*, void*, int*);

    Display* display = nullptr;
    InternAtom internAtom = nullptr;
    GetNamedIndicator getNamedIndicator = nullptr;
    Atom names[3] = {0, 0, 0};

    Xkb() {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->display())
            return;
        QLibrary lib("X11", 6);
        internAtom = reinterpret_cast<InternAtom>(lib.resolve("XInternAtom"));
        getNamedIndicator =
            reinterpret_cast<GetNamedIndicator>(lib.resolve("XkbGetNamedIndicator"));
        if (!internAtom || !getNamedIndicator)
            return;
        display = x11->display();
        const char* indicator[3] = {"Caps Lock", "Scroll Lock", "Num Lock"};
        // The order matches LockKey, so Num (2) reads names[2], the "Num Lock" atom. An indicator
        // name the server does not know leaves 0.
        for (int i = 0; i < 3; ++i)
            names[i] = internAtom(display, indicator[i], 1 /* only if it exists */);
    }
};

} // namespace

std::optional<bool> lockKeyState(LockKey key) {
    // This is built on the first call. If that call comes before the QGuiApplication exists, every
    // later answer stays empty.
    static Xkb xkb;
    const auto name = xkb.names[int(key)];
    if (!xkb.display || !name)
        return std::nullopt;
    int on = 0;
    if (!xkb.getNamedIndicator(xkb.display, name, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != 0;
}
