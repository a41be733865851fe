/*
 * Replaces a combo box's texts without emitting its signals, reusing its string-list model when it
 * has one.
 */
#include "shell/text_list.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringListModel>

void setListTexts(QComboBox* list, const QStringList& texts) {
    const QSignalBlocker quiet(list);
    if (auto* model = qobject_cast<QStringListModel*>(list->model()))
        model->setStringList(texts);
    else
        list->setModel(new QStringListModel(texts, list));
}
