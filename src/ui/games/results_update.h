#pragma once

#include <functional>

class QWidget;

// Whether the current game has a line in the results sources file. A sources
// file that cannot be read counts as one, so that the command says why.
bool currentGameHasSource();

// "Update Results": fetches the current game's result file from its source,
// with a progress dialog and Cancel, then shows the importer's preview, which
// merges on "Import"; `afterMerge` runs once it has. A failed fetch, or a file
// that is not a result file, is said in one message naming the address;
// nothing is written then. Answers whether the history changed. Throws
// AppError (the sources file).
bool updateResults(QWidget* parent, const std::function<void()>& afterMerge = {});
