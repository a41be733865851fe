/*
 * Shows a finished text report in a dialog with a read-only editor, a Copy button and a default
 * Close button, and deletes itself once it is closed.
 */
#include "tickets/winning_result_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

WinningResultDialog::WinningResultDialog(const QString& report, QWidget* parent) : QDialog(parent) {
    setObjectName("frmWinningResult");
    setWindowTitle("Check Winning");
    setAttribute(Qt::WA_DeleteOnClose);
    Memo = new QPlainTextEdit(report);
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    // A fixed-width font with wrapping turned off keeps each report line on one screen line, with
    // every character the same width.
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CopyButton = new QPushButton("Copy");
    CopyButton->setObjectName("CopyButton");
    CloseButton = new QPushButton("Close");
    CloseButton->setObjectName("CloseButton");
    CloseButton->setDefault(true);
    connect(CopyButton, &QPushButton::clicked, this, &WinningResultDialog::CopyButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo);
    layout->addLayout(buttons);
    resize(520, 420);
}

// Copies the whole report, not just the text selected in the editor.
void WinningResultDialog::CopyButtonClick() {
    QApplication::clipboard()->setText(Memo->toPlainText());
}
