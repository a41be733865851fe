#include "ui/games/import_dialog.h"

#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ImportResultsDialog::ImportResultsDialog(QWidget* parent, const std::string& resultPath,
                                         std::string historyPath, int digitCount,
                                         const std::string& gameName)
    : QDialog(parent),
      session_(resultPath, std::move(historyPath), digitCount, gameName, platform().now().date()) {
    build(displayPath(resultPath));
}

ImportResultsDialog::ImportResultsDialog(QWidget* parent, ImportSession session,
                                         const std::string& address)
    : QDialog(parent), session_(std::move(session)) {
    build(QString::fromLocal8Bit(address));
}

void ImportResultsDialog::build(const QString& from) {
    const ResultFile& file = session_.file();
    setObjectName("ImportResults");
    setHelpTopic(this, HelpTopic::Import);
    setWindowTitle("Import Results");

    auto* fileLabel = new QLabel(from, this);
    fileLabel->setTextFormat(Qt::PlainText);
    gameList = new QComboBox(this);
    gameList->setObjectName("GameList");
    for (const auto& game : file.games)
        gameList->addItem(QString::fromLatin1(game));
    drawList = new QComboBox(this);
    drawList->setObjectName("DrawList");
    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName("SummaryLabel");
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setWordWrap(true);
    summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The conflicts and refused lines may run long: the preview scrolls.
    auto* summaryArea = new QScrollArea(this);
    summaryArea->setWidget(summaryLabel);
    summaryArea->setWidgetResizable(true);
    summaryArea->setMinimumSize(520, 220);

    importButton =
        makeButton(this, "ImportButton", "Import", "Merge the new drawings into the history");
    cancelButton = makeButton(this, "CancelButton", "Cancel", "Close without change");

    form_ = new QFormLayout;
    QFormLayout* form = form_;
    form->addRow("File:", fileLabel);
    form->addRow("Game:", gameList);
    form->addRow("Draws:", drawList);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(summaryArea, 1);
    layout->addLayout(makeOkCancelRow(importButton, cancelButton));

    // A game is chosen only where the file holds several.
    form->setRowVisible(gameList, file.games.size() > 1);
    fillDraws();

    connect(gameList, &QComboBox::currentIndexChanged, this, [this] {
        guarded([&] {
            fillDraws();
            refreshPreview();
        });
    });
    connect(drawList, &QComboBox::currentIndexChanged, this,
            [this] { guarded([&] { refreshPreview(); }); });
    onClick(importButton, this, &ImportResultsDialog::importResults);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    refreshPreview();
}

void ImportResultsDialog::choose(const ImportChoice& chosen) {
    if (session_.file().games.size() > 1)
        gameList->setCurrentIndex(gameList->findText(QString::fromLatin1(chosen.game)));
    drawList->setCurrentIndex(chosen.draw ? drawList->findData(int(*chosen.draw)) : 0);
    refreshPreview();
}

void ImportResultsDialog::fillDraws() {
    const QSignalBlocker quiet(drawList);
    const std::string game = choice().game;
    drawList->clear();
    drawList->addItem("All draws");
    for (DrawTime draw : session_.drawTimes(game))
        drawList->addItem(DrawTimeName(draw), int(draw));
    // The draw time the game's name proposes, when the file has it.
    if (const std::optional<DrawTime> proposed = session_.proposedDraw(game))
        drawList->setCurrentIndex(drawList->findData(int(*proposed)));
    form_->setRowVisible(drawList, drawList->count() > 1);
}

ImportChoice ImportResultsDialog::choice() const {
    ImportChoice c;
    if (session_.file().games.size() > 1)
        c.game = gameList->currentText().toLatin1().toStdString();
    if (drawList->currentIndex() > 0)
        c.draw = DrawTime(drawList->currentData().toInt());
    return c;
}

void ImportResultsDialog::refreshPreview() {
    try {
        const ImportPlan p = session_.plan(choice());
        summaryLabel->setText(QString::fromLocal8Bit(ImportSummary(p)));
        importButton->setEnabled(p.added > 0);
    } catch (const AppError& e) {
        summaryLabel->setText(QString::fromLocal8Bit(e.what()));
        importButton->setEnabled(false);
    }
}

void ImportResultsDialog::importResults() {
    session_.write(session_.plan(choice()));
    accept();
}
