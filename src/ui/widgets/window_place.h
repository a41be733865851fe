#pragma once

#include <string>

class QWidget;

// Puts a top-level window where it stood when last closed (the program
// folder's window places), when that place is still on a screen; answers
// whether it did.
bool restoreWindowPlace(QWidget& window, const std::string& name);

// Keeps the window's place for the next time it opens.
void keepWindowPlace(const QWidget& window, const std::string& name);
