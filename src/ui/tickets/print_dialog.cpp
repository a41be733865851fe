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

QComboBox* numberList(const char* name, int last, int initial) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (int n = 1; n <= last; ++n)
        box->addItem(QString::number(n));
    box->setCurrentIndex(initial - 1);
    return box;
}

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
    const int digits = std::max(3, appState().DigitCount);
    perLineList = numberList("ComboBox1", kMaxPerLine,
                             defaultTicketsPerLine(printCellColumns(0, size_t(2 * digits - 1))));
    groupLinesCheck = named(new QCheckBox("Line Group:"), "CheckBox1");
    groupLinesList = numberList("ComboBox2", 20, 5);
    groupLinesList->setEnabled(false);
    titleCheck = named(new QCheckBox("Print Title:"), "CheckBox4");
    titleEdit = named(new QLineEdit, "Edit1");
    titleEdit->setEnabled(false);
    titleEdit->setMinimumWidth(220);
    dateTimeCheck = named(new QCheckBox("Print Date/Time."), "CheckBox3");
    previewButton = named(new QPushButton("Preview(&P)"), "BitBtn4");
    printButton = named(new QPushButton("Print(&W)"), "BitBtn1");
    closeButton = named(new QPushButton("Close(&C)"), "BitBtn2");
    for (QPushButton* b : {previewButton, printButton, closeButton})
        b->setAutoDefault(false);

    auto* group = new QGroupBox("Paper Set: ");
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    grid->addWidget(named(new QLabel("Line  Ticktes:"), "Label1"), 0, 0);
    grid->addWidget(perLineList, 0, 1, Qt::AlignLeft);
    grid->addWidget(groupLinesCheck, 1, 0);
    grid->addWidget(groupLinesList, 1, 1, Qt::AlignLeft);
    grid->addWidget(titleCheck, 2, 0);
    grid->addWidget(titleEdit, 2, 1);
    grid->addWidget(dateTimeCheck, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(previewButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(perLineList, &QComboBox::currentIndexChanged, this, [this] { perLineChosen_ = true; });
    connect(groupLinesCheck, &QCheckBox::clicked, this,
            [this] { guarded([&] { enableGroupLines(); }); });
    connect(titleCheck, &QCheckBox::clicked, this, [this] { guarded([&] { enableTitle(); }); });
    onClick(printButton, this, &PrintDialog::print);
    onClick(previewButton, this, &PrintDialog::preview);
    onClick(closeButton, this, &PrintDialog::cancel);
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    move(host_.frameCentre() - rect().center());
}

PrintOptions PrintDialog::options() const {
    PrintOptions o;
    o.perLine = perLineChosen_ ? perLineList->currentText().toInt() : kPerLineFitsPaper;
    o.group = groupLinesCheck->isChecked();
    o.groupLines = groupLinesList->currentText().toInt();
    o.title = titleCheck->isChecked();
    o.titleText = titleEdit->text().toLatin1().toStdString();
    o.dateTime = dateTimeCheck->isChecked();
    return o;
}

void PrintDialog::enableGroupLines() {
    groupLinesList->setEnabled(groupLinesCheck->isChecked());
}

void PrintDialog::enableTitle() {
    titleEdit->setEnabled(titleCheck->isChecked());
    if (titleCheck->isChecked())
        titleEdit->setFocus();
}

void PrintDialog::print() {
    printTicketsOnPaper(GameFolderOf(appState()), options());
}

void PrintDialog::preview() {
    previewTicketsOnPaper(this, GameFolderOf(appState()), options());
}

void PrintDialog::cancel() {
    reject();
}
