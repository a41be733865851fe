#pragma once

#include <QList>
#include <QStringList>

class QComboBox;
class QDialog;
class QAbstractItemModel;
class QTreeView;
class QTreeWidget;
class QWidget;

// The pieces the catalogue dialogs and the drawing editor share.

// A list box with header columns: one row per item, whole-row single selection,
// the given column titles and widths (the last column takes the rest).
QTreeWidget* makeListBox(QWidget* parent, const char* name, const QStringList& titles,
                         const QList<int>& widths, const QString& hint);
// The same list box over a model, for lists too long to hold an item per row.
QTreeView* makeListView(QWidget* parent, const char* name, QAbstractItemModel* model,
                        const QList<int>& widths, const QString& hint);

// A fixed dialog border: the dialog keeps the size its layout gives it.
void fixDialogSize(QDialog* dialog);

// The selected row of a list box, -1 when none.
int selectedRow(const QTreeView* list);
// Selects row `row` and shows it; -1 (or a row past the end) clears the selection.
void selectRow(QTreeView* list, int row);

// A drop-down list that opens `rows` rows tall (fewer when it holds fewer).
// Fusion and other styles open a list as tall as the screen allows and ignore
// the maximum unless the list pops up as a plain list view.
void setPopupRows(QComboBox* list, int rows);
