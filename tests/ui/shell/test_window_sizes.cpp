// The windows resize as desktop windows do: grids grow with the window, and
// at the window's minimum size no two controls overlap.
#include "support/controls.h"
#include "support/statistics_controls.h"
#include "ui/games/drawings_dialog.h"
#include "ui/stats/statistics_window_fixture.h"
#include "ui/tickets/tickets_window_fixture.h"

#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The widgets a layout places, its nested layouts' included.
void placed(QLayout* layout, QList<QWidget*>& out) {
    // An item holds a widget, a nested layout or a spacer. A hidden widget has no layout() either,
    // so it is skipped along with spacers; its geometry means nothing on screen.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget(); w && w->isVisible())
            out << w;
        else if (QLayout* inner = item->layout())
            placed(inner, out);
    }
}

// Every pair of controls that a layout of `root` (or of a widget inside it)
// places over each other, and every control that sticks out of its parent.
QStringList overlaps(QWidget* root) {
    QStringList found;
    // The root and every widget inside it are each checked against the widgets their own layout
    // places.
    QList<QWidget*> parents{root};
    parents += root->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        if (!parent->isVisible() || !parent->layout())
            continue;
        QList<QWidget*> widgets;
        placed(parent->layout(), widgets);
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            const QRect a = widgets[i]->geometry();
            // Geometry is in the parent's coordinates, so it is compared with the parent's own
            // rect.
            if (!parent->rect().contains(a))
                found << widgets[i]->objectName() + " outside " + parent->objectName();
            // j starts after i, so each pair is tested once.
            for (qsizetype j = i + 1; j < widgets.size(); ++j)
                if (a.intersects(widgets[j]->geometry()))
                    found << widgets[i]->objectName() + " over " + widgets[j]->objectName();
        }
    }
    return found;
}

// Shows the window at its minimum size and at a large one, with pictures of both.
template <class Window> void atMinimumAndLarge(Window& w, const QString& name, QWidget* grid) {
    // Asking for 1 by 1 makes the window stop at its minimum size, which the next line requires.
    w.resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), w.minimumSize()) << name.toStdString();
    // A minimum over 200 wide rules out a window whose layout lets it collapse.
    EXPECT_GT(w.minimumWidth(), 200) << name.toStdString();
    grabIfAsked(&w, name + "_minimum");
    EXPECT_EQ(overlaps(&w), QStringList{}) << name.toStdString();
    // The grid's size at the minimum is the baseline; the large window must make it more than 100
    // pixels bigger each way.
    const QSize small = grid->size();

    w.resize(1400, 1000);
    QCoreApplication::processEvents();
    grabIfAsked(&w, name + "_large");
    EXPECT_EQ(overlaps(&w), QStringList{}) << name.toStdString();
    EXPECT_GT(grid->width(), small.width() + 100) << name.toStdString();
    EXPECT_GT(grid->height(), small.height() + 100) << name.toStdString();
}

} // namespace

TEST(WindowSizes, TicketsWindow) {
    TicketsWindowFixture f(4);
    TicketsWindow& w = f.open();
    atMinimumAndLarge(w, "tickets",
                      control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh"));
    // The check-winning page is a second page of the same window with its own grid, so it is
    // measured too.
    pages(w)->setCurrentWidget(w.findChild<CheckWinningPage*>());
    atMinimumAndLarge(w, "tickets_check",
                      control<ResultGrid>(*w.findChild<CheckWinningPage*>(), "checkDBGridEh"));
}

TEST(WindowSizes, TestFiltersFiguresNeverSqueezeTheFilters) {
    TicketsWindowFixture f(4);
    Lines history;
    // 28 drawings; the fourth digit is day % 10, so it runs 1 to 9, then 0, and repeats.
    for (int day = 1; day <= 28; ++day)
        history.push_back("2/" + std::to_string(day) + "/2026 1 2 3 " + std::to_string(day % 10));
    f.folder.setHistory(history);
    TicketsWindow& w = f.open();
    // The smallest size is taken before any figure shows, and the back test must leave it
    // unchanged.
    w.resize(1, 1);
    QCoreApplication::processEvents();
    const QSize smallest = w.size();
    // Every filter ticked with a text, so that every figure shows.
    QList<QLineEdit*> edits;
    for (int n = 1; n <= 15; ++n) {
        auto* edit = w.findChild<QLineEdit*>(QString("LMDEdit%1").arg(n));
        ASSERT_TRUE(edit) << n;
        edit->setText("0-9 11-99");
        edits << edit;
    }
    // The pattern matches CheckBox41 to CheckBox49 and CheckBox50 to CheckBox55: fifteen boxes,
    // one for each edit.
    for (QCheckBox* box :
         w.findChildren<QCheckBox*>(QRegularExpression("^CheckBox(4[1-9]|5[0-5])$")))
        box->setChecked(true);
    QList<int> widths;
    for (QLineEdit* edit : edits)
        widths << edit->width();

    // Running the back test shows its figures. The window must keep its minimum size and each
    // visible edit its width, so the figures never take space from the filters.
    button(w, "TestFiltersButton")->click();
    QCoreApplication::processEvents();
    grabIfAsked(&w, "tickets_back_test_minimum");
    EXPECT_FALSE(w.findChild<QLabel*>("BackTestLabel2")->isHidden());
    EXPECT_EQ(w.size(), smallest);
    EXPECT_EQ(w.minimumSize(), smallest);
    for (qsizetype i = 0; i < edits.size(); ++i) {
        // Only visible edits are compared, since a hidden one is not placed.
        if (edits[i]->isVisible()) {
            EXPECT_EQ(edits[i]->width(), widths[i]) << edits[i]->objectName().toStdString();
        }
    }
    EXPECT_EQ(overlaps(&w), QStringList{});
}

TEST(WindowSizes, StatisticsWindow) {
    StatisticsWindowFixture f(3);
    f.setNumbers(numbersOf(100, 3));
    StatisticsWindow& w = f.open();
    atMinimumAndLarge(w, "statistics", statsControls::distributionGrid(w));
}

TEST(WindowSizes, DrawingEditor) {
    ProgramFolder folder;
    folder.makeCurrent();
    folder.setHistory({"7/1/2006 1 2 3", "7/2/2006 4 5 6"});
    DrawingsDialog editor;
    editor.show();
    // The drawings list view is the grid that must grow with the dialog.
    atMinimumAndLarge(editor, "drawings", control<QTreeView>(editor, "LMDListBox"));
}
