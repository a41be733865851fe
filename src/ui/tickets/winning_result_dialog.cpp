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
    reportText = new QPlainTextEdit(report);
    reportText->setObjectName("Memo");
    reportText->setReadOnly(true);
    reportText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reportText->setLineWrapMode(QPlainTextEdit::NoWrap);
    copyButton = new QPushButton("Copy");
    copyButton->setObjectName("CopyButton");
    closeButton = new QPushButton("Close");
    closeButton->setObjectName("CloseButton");
    closeButton->setDefault(true);
    connect(copyButton, &QPushButton::clicked, this, &WinningResultDialog::copyReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reportText);
    layout->addLayout(buttons);
    resize(520, 420);
}

void WinningResultDialog::copyReport() {
    QApplication::clipboard()->setText(reportText->toPlainText());
}
