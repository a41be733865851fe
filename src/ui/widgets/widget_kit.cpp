/*
 * Creates the named buttons, labels, menu items and lists that windows and dialogs are built from,
 * each carrying the object name passed in and, where a hint is given, the same text as tool and
 * status tip. Date lists are ten characters wide and open twenty rows tall. The problem label
 * starts hidden and the draw-choice list starts disabled. Controls made without a parent are
 * returned unparented, for the caller's layout or widget to take.
 */
#include "ui/widgets/widget_kit.h"

#include "ui/widgets/dialog_style.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

QComboBox* makeDateList(const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(false);
    // The list is not editable, so only listed dates can be chosen.
    setPopupRows(list, 20);
    list->setMinimumContentsLength(10);
    // The width comes from ten characters rather than from the items, so filling thousands of
    // dates never measures them.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

} // namespace

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // An empty hint leaves both tips unset.
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        button->setStatusTip(hint);
    }
    return button;
}

QToolButton* makeToolButton(const char* name, const QString& hint, const QIcon& icon) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint.trimmed());
    button->setStatusTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    return button;
}

QAction* makeItem(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

QLabel* makeLabel(const char* name, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    return label;
}

DateSpanControls makeDateSpan() {
    return {makeDateList("ComboBox1"), makeLabel("Label1", "To"), makeDateList("ComboBox2")};
}

QLabel* makeProblemLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName("ProblemLabel");
    // Plain text format shows any markup characters in a message, such as ones quoted from the
    // user's input, as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // A copy of the label's palette with only the text colour changed, so every other role still
    // follows the style.
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    label->setPalette(red);
    label->hide();
    return label;
}

QComboBox* makeDrawChoiceList() {
    auto* list = new QComboBox;
    list->setObjectName("DrawChoiceList");
    list->addItems({"Both Draws", "Midday", "Evening"});
    list->setToolTip("The drawings of a date drawn twice: both, or the midday or the evening "
                     "one alone");
    list->setStatusTip(list->toolTip());
    list->setEnabled(false);
    return list;
}

QHBoxLayout* makeOkCancelRow(QPushButton* ok, QPushButton* cancel) {
    // The leading stretch takes the free width, so both buttons sit at the right with ok first;
    // setDefault makes Enter press ok.
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
