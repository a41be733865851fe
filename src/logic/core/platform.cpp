/*
 * Holds the installed Platform in one file-scope pointer: platform() aborts with a message while
 * none is set, and reportFailure writes to standard error in that case.
 */
#include "logic/core/platform.h"

#include <cstdio>

namespace {

Platform* current = nullptr;

} // namespace

Platform& platform() {
    if (!current) {
        std::fprintf(stderr, "zarvento: no platform installed\n");
        std::abort();
    }
    return *current;
}

Platform* setPlatform(Platform* p) {
    Platform* old = current;
    current = p;
    return old;
}

namespace detail {

void reportFailure(const char* what) {
    const QString text = QString::fromLocal8Bit(what);
    if (current)
        current->showError(text);
    else
        std::fprintf(stderr, "%s\n", what);
}

} // namespace detail
