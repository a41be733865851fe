/*
 * Writes a new prize table for a game: one row a prize kind of its digit count, with the prize,
 * the amount per stake and the stakes offered, plus where the figures were read and the date they
 * apply from. save reads the rows back in the order prizeKindsOf gives, builds the table with
 * prizeTableFromRows and writes it with two comment lines before accepting, which is when
 * MoneyPanel refreshes.
 */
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
    sourceEdit_ = new QLineEdit;
    sourceEdit_->setObjectName("PrizeSource");
    sourceEdit_->setPlaceholderText("the lottery's rules, where and when you read them");
    fromEdit_ = new QLineEdit;
    fromEdit_->setObjectName("PrizeFrom");
    fromEdit_->setPlaceholderText("M/D/YYYY; empty: any date");
    const std::vector<PrizeKind> kinds = prizeKindsOf(digitCount);
    // Four columns: the kind's name, the prize, the amount per stake and the stakes offered.
    prizes_ = new QTableWidget(int(kinds.size()), 4);
    prizes_->setObjectName("PrizeRows");
    prizes_->setHorizontalHeaderLabels({"Win", "Prize", "Per stake", "Stakes offered"});
    prizes_->verticalHeader()->hide();
    // The offered-stakes column takes the width left over.
    prizes_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int r = 0; r < int(kinds.size()); ++r) {
        auto* win = new QTableWidgetItem(prizeKindName(kinds[size_t(r)]));
        // The kind's name is read-only, so each row stays paired with its kind.
        win->setFlags(win->flags() & ~Qt::ItemIsEditable);
        prizes_->setItem(r, 0, win);
        prizes_->setItem(r, 1, new QTableWidgetItem);
        // Per stake starts at 1.00; prize and stakes start empty, and an empty prize is an unknown
        // one.
        prizes_->setItem(r, 2, new QTableWidgetItem("1.00"));
        prizes_->setItem(r, 3, new QTableWidgetItem);
    }
    okButton_ = makeButton(nullptr, "PrizeOk", "OK", "Save the prize table");
    cancelButton_ = makeButton(nullptr, "PrizeCancel", "Cancel", "Close without saving");
    onClick(okButton_, this, &PrizeTableDialog::save);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow("Game:", new QLabel(QString::fromLocal8Bit(gameName)));
    form->addRow("Figures read from:", sourceEdit_);
    form->addRow("Prizes apply from:", fromEdit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel("A prize left empty is not known: it is left out of every sum."));
    layout->addWidget(prizes_, 1);
    layout->addLayout(makeOkCancelRow(okButton_, cancelButton_));
    resize(520, 420);
}

void PrizeTableDialog::save() {
    std::vector<PrizeRow> rows;
    const std::vector<PrizeKind> kinds = prizeKindsOf(digitCount_);
    // Row r pairs with kinds[r]: the row count came from the same prizeKindsOf(digitCount) call,
    // so the indexes match.
    for (int r = 0; r < prizes_->rowCount(); ++r) {
        const auto text = [&](int c) {
            // A cell with no item reads as an empty string.
            return prizes_->item(r, c) ? prizes_->item(r, c)->text().toStdString() : std::string();
        };
        rows.push_back({kinds[size_t(r)], text(1), text(2), text(3)});
    }
    // If building or saving throws, accept is never reached and the dialog stays open with what
    // was typed.
    const PrizeTable table =
        prizeTableFromRows(gameName_, digitCount_, fromEdit_->text().toStdString(), rows);
    const std::string source = sourceEdit_->text().trimmed().toStdString();
    // Two comment lines: the game and the day it was made, then the source, or "not said" when the
    // field was left blank.
    const Lines comments{"# " + gameName_ + ": made in the program's prize editor on " +
                             drawingDateText(platform().now().date()) + ".",
                         "# Figures read from: " + (source.empty() ? "not said" : source) + "."};
    // The table goes to the path newPrizeTablePath gives for this game in the prize folder.
    savePrizeTable(newPrizeTablePath(folder_, gameName_), table, comments);
    accept();
}
