/*
 * Builds the dialogs' list boxes, over items or over a model, both styled by one helper. Selection
 * is wrapped as a plain row index, with -1 meaning none. Also fixes dialog sizes and the height of
 * combo-box popups.
 */
#include "ui/widgets/dialog_style.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Whole-row single selection; the columns take `widths` (the last one the rest).
void styleListBox(QTreeView* list, const char* name, const QList<int>& widths,
                  const QString& hint) {
    list->setObjectName(name);
    list->setToolTip(hint);
    list->setStatusTip(hint);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true); // keeps a list of many thousand rows fast
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(true);
    // For example, widths {80, 120} with a 1-pixel frame and a 16-pixel scroll bar give 200 + 2 +
    // 16 + 2 = 220 pixels as the minimum width.
    int total = 0;
    for (int i = 0; i < widths.size(); ++i) {
        list->setColumnWidth(i, widths[i]);
        total += widths[i];
    }
    // Room for every column and the vertical scroll bar.
    list->setMinimumWidth(total + list->frameWidth() * 2 +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

} // namespace

QTreeWidget* makeListBox(QWidget* parent, const char* name, const QStringList& titles,
                         const QList<int>& widths, const QString& hint) {
    auto* list = new QTreeWidget(parent);
    // The column count comes from the titles; when `widths` is shorter than the titles, the
    // remaining columns keep their default width.
    list->setColumnCount(int(titles.size()));
    list->setHeaderLabels(titles);
    styleListBox(list, name, widths, hint);
    return list;
}

QTreeView* makeListView(QWidget* parent, const char* name, QAbstractItemModel* model,
                        const QList<int>& widths, const QString& hint) {
    auto* list = new QTreeView(parent);
    list->setModel(model);
    styleListBox(list, name, widths, hint);
    return list;
}

void fixDialogSize(QDialog* dialog) {
    // SetFixedSize makes the layout pin the dialog to its size hint; the window flag asks the
    // window system for a border that cannot be resized.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

int selectedRow(const QTreeView* list) {
    const QItemSelectionModel* selection = list->selectionModel();
    // A list without a selection model, as before a model is set, counts as having no selection.
    const QModelIndexList rows = selection ? selection->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void selectRow(QTreeView* list, int row) {
    // A negative row, a row past the end or a missing model all give an invalid index, which
    // clears both the selection and the current item.
    const QModelIndex index =
        row >= 0 && list->model() ? list->model()->index(row, 0) : QModelIndex();
    if (!index.isValid()) {
        list->clearSelection();
        list->setCurrentIndex({});
        return;
    }
    list->setCurrentIndex(index);
    list->selectionModel()->select(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(index);
}

void setPopupRows(QComboBox* list, int rows) {
    list->setMaxVisibleItems(rows);
    // combobox-popup: 0 makes the popup a plain list view, the only case in which the styles
    // honour setMaxVisibleItems.
    list->setStyleSheet("QComboBox { combobox-popup: 0; }");
}
