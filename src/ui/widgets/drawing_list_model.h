#pragma once

#include "logic/games/drawing_history.h"

#include <QAbstractTableModel>

// The drawing editor's list: the date and the number of every line of a history
// as read, without an item per line (a history holds tens of thousands).
class DrawingListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `history` (none: an empty list).
    void show(SharedHistory history);
    // The history shown (none: an empty list).
    const SharedHistory& shown() const { return history_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SharedHistory history_;
};
