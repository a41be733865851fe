/*
 * Shows a finished check report as read-only, fixed-width, unwrapped text, with a Copy button and
 * a Close button. The dialog deletes itself when closed, so callers create it with new and open it
 * without keeping a pointer.
 */
#include "ui/tickets/winning_result_dialog.h"
#include "ui/widgets/help_topic.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

WinningResultDialog::WinningResultDialog(const QString& report, QWidget* parent) : QDialog(parent) {
    setObjectName("frmWinningResult");
    setHelpTopic(this, HelpTopic::WinningResult);
    setWindowTitle("Check Winning");
    setAttribute(Qt::WA_DeleteOnClose);
    reportText_ = new QPlainTextEdit(report);
    reportText_->setObjectName("Memo");
    reportText_->setReadOnly(true);
    // The fixed-width font keeps the report's columns aligned, and NoWrap keeps each line whole so
    // long lines scroll sideways instead of breaking.
    reportText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    copyButton_ = new QPushButton("Copy");
    copyButton_->setObjectName("CopyButton");
    closeButton_ = new QPushButton("Close");
    closeButton_->setObjectName("CloseButton");
    // Enter closes the dialog.
    closeButton_->setDefault(true);
    connect(copyButton_, &QPushButton::clicked, this, &WinningResultDialog::copyReport);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reportText_);
    layout->addLayout(buttons);
    resize(520, 420);
}

// Copies the whole report, whatever part of it the user has selected.
void WinningResultDialog::copyReport() {
    QApplication::clipboard()->setText(reportText_->toPlainText());
}
