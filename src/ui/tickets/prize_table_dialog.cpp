#include "ui/tickets/prize_table_dialog.h"

#include "logic/core/drawing_date.h"
#include "logic/core/platform.h"
#include "logic/games/drawing_edits.h"
#include "logic/money/prize_table.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PrizeTableDialog::PrizeTableDialog(const std::string& gameName, int digitCount,
                                   const std::string& folder, QWidget* parent)
    : QDialog(parent), gameName_(gameName), digitCount_(digitCount), folder_(folder) {
    setObjectName("frmPrizeTable");
    setHelpTopic(this, HelpTopic::Tickets);
    setWindowTitle("Make a Prize Table");
    sourceEdit = new QLineEdit;
    sourceEdit->setObjectName("PrizeSource");
    sourceEdit->setPlaceholderText("the lottery's rules, where and when you read them");
    fromEdit = new QLineEdit;
    fromEdit->setObjectName("PrizeFrom");
    fromEdit->setPlaceholderText("M/D/YYYY; empty: any date");
    const std::vector<PrizeKind> kinds = prizeKindsOf(digitCount);
    prizes = new QTableWidget(int(kinds.size()), 4);
    prizes->setObjectName("PrizeRows");
    prizes->setHorizontalHeaderLabels({"Win", "Prize", "Per stake", "Stakes offered"});
    prizes->verticalHeader()->hide();
    prizes->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int r = 0; r < int(kinds.size()); ++r) {
        auto* win = new QTableWidgetItem(prizeKindName(kinds[size_t(r)]));
        win->setFlags(win->flags() & ~Qt::ItemIsEditable);
        prizes->setItem(r, 0, win);
        prizes->setItem(r, 1, new QTableWidgetItem);
        prizes->setItem(r, 2, new QTableWidgetItem("1.00"));
        prizes->setItem(r, 3, new QTableWidgetItem);
    }
    okButton = makeButton(nullptr, "PrizeOk", "OK", "Save the prize table");
    cancelButton = makeButton(nullptr, "PrizeCancel", "Cancel", "Close without saving");
    onClick(okButton, this, &PrizeTableDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow("Game:", new QLabel(QString::fromLocal8Bit(gameName)));
    form->addRow("Figures read from:", sourceEdit);
    form->addRow("Prizes apply from:", fromEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel("A prize left empty is not known: it is left out of every sum."));
    layout->addWidget(prizes, 1);
    layout->addLayout(makeOkCancelRow(okButton, cancelButton));
    resize(520, 420);
}

void PrizeTableDialog::save() {
    std::vector<PrizeRow> rows;
    const std::vector<PrizeKind> kinds = prizeKindsOf(digitCount_);
    for (int r = 0; r < prizes->rowCount(); ++r) {
        const auto text = [&](int c) {
            return prizes->item(r, c) ? prizes->item(r, c)->text().toStdString() : std::string();
        };
        rows.push_back({kinds[size_t(r)], text(1), text(2), text(3)});
    }
    const PrizeTable table =
        PrizeTableFromRows(gameName_, digitCount_, fromEdit->text().toStdString(), rows);
    const std::string source = sourceEdit->text().trimmed().toStdString();
    const Lines comments{"# " + gameName_ + ": made in the program's prize editor on " +
                             DrawingDateText(platform().now().date()) + ".",
                         "# Figures read from: " + (source.empty() ? "not said" : source) + "."};
    SavePrizeTable(NewPrizeTablePath(folder_, gameName_), table, comments);
    accept();
}
