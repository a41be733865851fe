/*
 * Collects print settings (tickets per line, optional line grouping, an optional title and a
 * date/time flag) and hands them, with the game folder, to the printing or preview routine; the
 * dialog stays open after either. The two optional value controls start disabled and follow their
 * check boxes only through user clicks. options() reads every control at the moment a button is
 * pressed. The dialog holds a reference to the host window, which must outlive it, and centres
 * itself on the host's frame each time it shows.
 */
#include "tickets/print_dialog.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "shell/guarded_click.h"
#include "shell/window_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// initial is 1-based: numberList(name, 16, 2) fills "1" to "16" and selects index 1, which is the
// text "2".
QComboBox* numberList(const char* name, int last, int initial) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (int n = 1; n <= last; ++n)
        box->addItem(QString::number(n));
    box->setCurrentIndex(initial - 1);
    return box;
}

// Returns the same pointer with its own type, so a widget can be named inside the expression that
// creates it or adds it to a layout.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

PrintDialog::PrintDialog(const WindowHost& host, QWidget* owner) : QDialog(owner), host_(host) {
    setObjectName("F_preset");
    setWindowTitle("Print to paper");
    setToolTip("Print to paper");

    ComboBox1 = numberList("ComboBox1", 16, 2);
    CheckBox1 = named(new QCheckBox("Line Group:"), "CheckBox1");
    ComboBox2 = numberList("ComboBox2", 20, 5);
    // Disabled to match the unchecked Line Group box. The clicked signal used below fires only on
    // user clicks, so CheckBox1Click is what keeps the two in step.
    ComboBox2->setEnabled(false);
    CheckBox4 = named(new QCheckBox("Print Title:"), "CheckBox4");
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setEnabled(false);
    Edit1->setMinimumWidth(220);
    CheckBox3 = named(new QCheckBox("Print Date/Time."), "CheckBox3");
    BitBtn4 = named(new QPushButton("Preview(&P)"), "BitBtn4");
    BitBtn1 = named(new QPushButton("Print(&W)"), "BitBtn1");
    BitBtn2 = named(new QPushButton("Close(&C)"), "BitBtn2");
    for (QPushButton* b : {BitBtn4, BitBtn1, BitBtn2})
        b->setAutoDefault(false);

    auto* group = new QGroupBox("Paper Set: ");
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    grid->addWidget(named(new QLabel("Line  Ticktes:"), "Label1"), 0, 0);
    grid->addWidget(ComboBox1, 0, 1, Qt::AlignLeft);
    grid->addWidget(CheckBox1, 1, 0);
    grid->addWidget(ComboBox2, 1, 1, Qt::AlignLeft);
    grid->addWidget(CheckBox4, 2, 0);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(CheckBox3, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { guarded([&] { CheckBox1Click(); }); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { guarded([&] { CheckBox4Click(); }); });
    onClick(BitBtn1, this, &PrintDialog::BitBtn1Click);
    onClick(BitBtn4, this, &PrintDialog::BitBtn4Click);
    onClick(BitBtn2, this, &PrintDialog::BitBtn2Click);
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    move(host_.frameCentre() - rect().center());
}

PrintOptions PrintDialog::options() const {
    PrintOptions o;
    // The numbers come from the item text. A combo with no current item gives an empty text, and
    // toInt then yields 0.
    o.perLine = ComboBox1->currentText().toInt();
    o.group = CheckBox1->isChecked();
    // Read even while the combo is disabled; the group flag carries whether grouping was chosen.
    o.groupLines = ComboBox2->currentText().toInt();
    o.title = CheckBox4->isChecked();
    // The title is converted to Latin-1 before it becomes a std::string.
    o.titleText = Edit1->text().toLatin1().toStdString();
    o.dateTime = CheckBox3->isChecked();
    return o;
}

void PrintDialog::CheckBox1Click() {
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

void PrintDialog::CheckBox4Click() {
    Edit1->setEnabled(CheckBox4->isChecked());
    if (CheckBox4->isChecked())
        Edit1->setFocus();
}

void PrintDialog::BitBtn1Click() {
    PrintTicketsToPaper(appState().GameDir, options());
}

void PrintDialog::BitBtn4Click() {
    PreviewTickets(appState().GameDir, options());
}

void PrintDialog::BitBtn2Click() {
    reject();
}
