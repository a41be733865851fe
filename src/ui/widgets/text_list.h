#pragma once

#include <QStringList>

class QComboBox;

// Puts `texts` into a drop-down list in one step, over a list model of the
// texts: a list of thousands of dates built item by item costs most of a
// window's opening. Quiet: no change signal. The current entry is then set by
// the caller.
void setListTexts(QComboBox* list, const QStringList& texts);

// The texts of a drop-down list, as setListTexts put them (shared, not copied).
QStringList listTexts(const QComboBox* list);
