/*
 * Collects the settings for printing the ticket list: tickets per line, line grouping, a title and
 * the date and time. options() gathers the widgets into PrintOptions, which print and preview hand
 * with the game folder to the paper printer. perLineChosen_ records whether the player changed the
 * per-line list; until then options asks for kPerLineFitsPaper, so the paper decides. The
 * group-lines list and the title edit are enabled only while their check boxes are ticked.
 */
#include "ui/tickets/print_dialog.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "ui/host/window_host.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/paper_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Items run from 1 to last; initial is 1-based, so 5 selects index 4.
QComboBox* numberList(const char* name, int last, int initial) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (int n = 1; n <= last; ++n)
        box->addItem(QString::number(n));
    box->setCurrentIndex(initial - 1);
    return box;
}

// Names the widget and returns it, so creating and naming fit in one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

PrintDialog::PrintDialog(const WindowHost& host, QWidget* owner) : QDialog(owner), host_(host) {
    setObjectName("F_preset");
    setHelpTopic(this, HelpTopic::Printing);
    setWindowTitle("Print to paper");
    setToolTip("Print to paper");

    // The list starts at what the printer's paper takes; until the player
    // picks another number, the paper chosen when printing decides.
    const int digits = std::max(3, appState().digitCount);
    perLineList_ = numberList("ComboBox1", kMaxPerLine,
                              defaultTicketsPerLine(printCellColumns(0, size_t(2 * digits - 1))));
    groupLinesCheck_ = named(new QCheckBox("Line Group:"), "CheckBox1");
    groupLinesList_ = numberList("ComboBox2", 20, 5);
    groupLinesList_->setEnabled(false);
    titleCheck_ = named(new QCheckBox("Print Title:"), "CheckBox4");
    titleEdit_ = named(new QLineEdit, "Edit1");
    titleEdit_->setEnabled(false);
    titleEdit_->setMinimumWidth(220);
    dateTimeCheck_ = named(new QCheckBox("Print Date/Time."), "CheckBox3");
    previewButton_ = named(new QPushButton("Preview(&P)"), "BitBtn4");
    printButton_ = named(new QPushButton("Print(&W)"), "BitBtn1");
    closeButton_ = named(new QPushButton("Close(&C)"), "BitBtn2");
    for (QPushButton* b : {previewButton_, printButton_, closeButton_})
        b->setAutoDefault(false);

    auto* group = new QGroupBox("Paper Set: ");
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    grid->addWidget(named(new QLabel("Line  Ticktes:"), "Label1"), 0, 0);
    grid->addWidget(perLineList_, 0, 1, Qt::AlignLeft);
    grid->addWidget(groupLinesCheck_, 1, 0);
    grid->addWidget(groupLinesList_, 1, 1, Qt::AlignLeft);
    grid->addWidget(titleCheck_, 2, 0);
    grid->addWidget(titleEdit_, 2, 1);
    grid->addWidget(dateTimeCheck_, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(previewButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The starting index was set in numberList before this connect, so only later changes set
    // perLineChosen_.
    connect(perLineList_, &QComboBox::currentIndexChanged, this, [this] { perLineChosen_ = true; });
    // clicked comes only from the player, not from setChecked, so only the player's ticks enable
    // or disable the list.
    connect(groupLinesCheck_, &QCheckBox::clicked, this,
            [this] { guarded([&] { enableGroupLines(); }); });
    connect(titleCheck_, &QCheckBox::clicked, this, [this] { guarded([&] { enableTitle(); }); });
    onClick(printButton_, this, &PrintDialog::print);
    onClick(previewButton_, this, &PrintDialog::preview);
    onClick(closeButton_, this, &PrintDialog::cancel);
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the host's frame each time it is shown.
    move(host_.frameCentre() - rect().center());
}

PrintOptions PrintDialog::options() const {
    PrintOptions o;
    // Once chosen, the list's text gives a number from 1 to kMaxPerLine.
    o.perLine = perLineChosen_ ? perLineList_->currentText().toInt() : kPerLineFitsPaper;
    o.group = groupLinesCheck_->isChecked();
    // Read even while grouping is off; the group flag decides whether it is used.
    o.groupLines = groupLinesList_->currentText().toInt();
    o.title = titleCheck_->isChecked();
    // toLatin1 turns characters outside Latin-1 into '?'.
    o.titleText = titleEdit_->text().toLatin1().toStdString();
    o.dateTime = dateTimeCheck_->isChecked();
    return o;
}

void PrintDialog::enableGroupLines() {
    groupLinesList_->setEnabled(groupLinesCheck_->isChecked());
}

void PrintDialog::enableTitle() {
    titleEdit_->setEnabled(titleCheck_->isChecked());
    // Ticking the box moves the cursor to the title so it can be typed at once.
    if (titleCheck_->isChecked())
        titleEdit_->setFocus();
}

void PrintDialog::print() {
    printTicketsOnPaper(gameFolderOf(appState()), options());
}

void PrintDialog::preview() {
    previewTicketsOnPaper(this, gameFolderOf(appState()), options());
}

void PrintDialog::cancel() {
    // Closes the dialog without printing; the settings are not kept.
    reject();
}
