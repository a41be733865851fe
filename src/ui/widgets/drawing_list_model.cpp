/*
 * Presents a shared drawing history as a two-column table, the date then the number text, read
 * from the records only when asked. show() swaps the history inside a model reset, so attached
 * views drop every row they hold.
 */
#include "ui/widgets/drawing_list_model.h"

void DrawingListModel::show(SharedHistory history) {
    beginResetModel();
    history_ = std::move(history);
    endResetModel();
}

int DrawingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !history_ ? 0 : int(history_->size());
}

int DrawingListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant DrawingListModel::data(const QModelIndex& index, int role) const {
    // Checking the row against rowCount() also covers an empty model with no history, so the
    // dereference below only runs when a history is present.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const DrawingRecord& record = (*history_)[size_t(index.row())];
    return QString::fromLatin1(index.column() == 0 ? record.date.text() : record.numberText);
}

QVariant DrawingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QString("Date") : QString("Drawings");
}
