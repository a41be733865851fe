/*
 * Shared helpers that give the dialogs their list boxes, buttons and fixed sizes, and that read or
 * set a list's single selected row by its top-level index. Rows are addressed by index throughout,
 * with -1 meaning no selection, so callers can pass history line numbers straight through.
 */
#include "shell/dialog_style.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

QTreeWidget* makeListBox(QWidget* parent, const char* name, const QStringList& titles,
                         const QList<int>& widths, const QString& hint) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setToolTip(hint);
    list->setStatusTip(hint);
    list->setColumnCount(int(titles.size()));
    list->setHeaderLabels(titles);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true); // keeps a list of many thousand rows fast
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(true);
    // Worked width: columns of 100 and 250 give a total of 350. The minimum width then adds both
    // frame edges, the scroll bar's extent and 2 spare pixels.
    int total = 0;
    for (int i = 0; i < widths.size(); ++i) {
        list->setColumnWidth(i, widths[i]);
        total += widths[i];
    }
    // Room for every column and the vertical scroll bar.
    list->setMinimumWidth(total + list->frameWidth() * 2 +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    return list;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // An empty hint leaves both tips unset rather than setting them to empty text.
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        button->setStatusTip(hint);
    }
    return button;
}

void fixDialogSize(QDialog* dialog) {
    // SetFixedSize pins the dialog to its layout's size hint. It needs a layout already installed
    // on the dialog, so call it only after the layout is built.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

int selectedRow(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    // Only the first selected item counts, because the lists are single-selection.
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void selectRow(QTreeWidget* list, int row) {
    // Negative rows and past-the-end rows both give a null item and clear the selection. For
    // example, selectRow(list, 5) on a 3-row list leaves nothing selected.
    QTreeWidgetItem* item = row >= 0 ? list->topLevelItem(row) : nullptr;
    if (!item) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

void setPopupRows(QComboBox* list, int rows) {
    list->setMaxVisibleItems(rows);
    // The combobox-popup value of 0 makes the style use a plain list popup, which is the kind that
    // honours the visible-row limit.
    list->setStyleSheet("QComboBox { combobox-popup: 0; }");
}
