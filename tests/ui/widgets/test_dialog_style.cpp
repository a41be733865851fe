/*
 * Checks that setPopupRows sizes a combo box's drop-down list. Under the Fusion style, with 500
 * date items, the open popup's viewport height divided by one row's height must come within half a
 * row of 20.
 */
#include "ui/widgets/dialog_style.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QStyleFactory>

#include <gtest/gtest.h>

TEST(PopupRows, AListOfDatesOpensTwentyRowsTallUnderFusion) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QComboBox list;
    for (int i = 0; i < 500; ++i)
        list.addItem(QString("12/%1/2026").arg(i));
    setPopupRows(&list, 20);
    list.show();
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    const int row = view->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // The rows the open list shows: 20, give or take its frame.
    EXPECT_NEAR(double(view->viewport()->height()) / row, 20.0, 0.5);
    list.hidePopup();
}
