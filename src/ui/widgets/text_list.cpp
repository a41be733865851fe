/*
 * Fills a combo box from a string list in one model call, reusing its QStringListModel when it has
 * one. Reads the texts back from that model, or item by item when the list has another model.
 */
#include "ui/widgets/text_list.h"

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

QStringList listTexts(const QComboBox* list) {
    if (const auto* model = qobject_cast<const QStringListModel*>(list->model()))
        return model->stringList();
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}
