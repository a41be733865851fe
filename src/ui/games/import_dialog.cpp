/*
 * Previews what a result file would add to a game's history and writes it only on Import. The game
 * and draw combo boxes feed choice(), which session_.plan turns into an ImportPlan; its summary
 * fills a scrolled label, and Import is enabled only when the plan adds drawings. A change of game
 * refills the draw list and then refreshes the preview, while a change of draw only refreshes it.
 * importResults plans again from the current choice, writes, and then accepts.
 */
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

// The session is built in the member initialiser with today's date from the platform clock, so a
// file that cannot be read throws before any widget exists.
ImportResultsDialog::ImportResultsDialog(QWidget* parent, const std::string& resultPath,
                                         std::string historyPath, int digitCount,
                                         const std::string& gameName)
    : QDialog(parent),
      session_(resultPath, std::move(historyPath), digitCount, gameName, platform().now().date()) {
    // The File row shows the path in display form.
    build(displayPath(resultPath));
}

// Takes a session that is already filled; the File row shows the address it came from.
ImportResultsDialog::ImportResultsDialog(QWidget* parent, ImportSession session,
                                         const std::string& address)
    : QDialog(parent), session_(std::move(session)) {
    build(QString::fromLocal8Bit(address));
}

void ImportResultsDialog::build(const QString& from) {
    // The reference stays valid for the whole of build because session_ owns the file.
    const ResultFile& file = session_.file();
    setObjectName("ImportResults");
    setHelpTopic(this, HelpTopic::Import);
    setWindowTitle("Import Results");

    auto* fileLabel = new QLabel(from, this);
    fileLabel->setTextFormat(Qt::PlainText);
    gameList_ = new QComboBox(this);
    gameList_->setObjectName("GameList");
    for (const auto& game : file.games)
        gameList_->addItem(QString::fromLatin1(game));
    drawList_ = new QComboBox(this);
    drawList_->setObjectName("DrawList");
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName("SummaryLabel");
    summaryLabel_->setTextFormat(Qt::PlainText);
    summaryLabel_->setWordWrap(true);
    summaryLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summaryLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The conflicts and refused lines may run long: the preview scrolls.
    auto* summaryArea = new QScrollArea(this);
    summaryArea->setWidget(summaryLabel_);
    summaryArea->setWidgetResizable(true);
    summaryArea->setMinimumSize(520, 220);

    importButton_ =
        makeButton(this, "ImportButton", "Import", "Merge the new drawings into the history");
    cancelButton_ = makeButton(this, "CancelButton", "Cancel", "Close without change");

    // form_ is kept so that fillDraws can later hide or show the Draws row.
    form_ = new QFormLayout;
    QFormLayout* form = form_;
    form->addRow("File:", fileLabel);
    form->addRow("Game:", gameList_);
    form->addRow("Draws:", drawList_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(summaryArea, 1);
    layout->addLayout(makeOkCancelRow(importButton_, cancelButton_));

    // A game is chosen only where the file holds several.
    form->setRowVisible(gameList_, file.games.size() > 1);
    // This runs only after the Draws row is in the form, because fillDraws sets that row's
    // visibility through form_.
    fillDraws();

    // fillDraws blocks the draw list's own signals, so a change of game refreshes the preview
    // exactly once here.
    connect(gameList_, &QComboBox::currentIndexChanged, this, [this] {
        guarded([&] {
            fillDraws();
            refreshPreview();
        });
    });
    connect(drawList_, &QComboBox::currentIndexChanged, this,
            [this] { guarded([&] { refreshPreview(); }); });
    onClick(importButton_, this, &ImportResultsDialog::importResults);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // The first preview is computed once every widget and connection is in place.
    refreshPreview();
}

// Picking the game may fire the game signal, which refills the draws and refreshes; picking the
// draw may fire again. The explicit refresh at the end still covers the case where neither index
// changed.
void ImportResultsDialog::choose(const ImportChoice& chosen) {
    if (session_.file().games.size() > 1)
        gameList_->setCurrentIndex(gameList_->findText(QString::fromLatin1(chosen.game)));
    // With no draw chosen this falls back to index 0, "All draws". A draw that is not listed gives
    // findData -1, which leaves the box empty.
    drawList_->setCurrentIndex(chosen.draw ? drawList_->findData(int(*chosen.draw)) : 0);
    refreshPreview();
}

// The signal blocker keeps clear and addItem from refreshing the preview while the list is half
// built; callers refresh afterwards.
void ImportResultsDialog::fillDraws() {
    const QSignalBlocker quiet(drawList_);
    const std::string game = choice().game;
    drawList_->clear();
    drawList_->addItem("All draws");
    // Each draw item carries int(draw) as its data, while "All draws" carries none. For example, a
    // file with no draw times leaves a count of 1, so the row is hidden.
    for (DrawTime draw : session_.drawTimes(game))
        drawList_->addItem(drawTimeName(draw), int(draw));
    // The draw time the game's name proposes, when the file has it.
    if (const std::optional<DrawTime> proposed = session_.proposedDraw(game))
        drawList_->setCurrentIndex(drawList_->findData(int(*proposed)));
    form_->setRowVisible(drawList_, drawList_->count() > 1);
}

// When the file holds one game, game stays unset. When "All draws" is chosen or nothing is
// selected (index 0 or -1), draw stays unset.
ImportChoice ImportResultsDialog::choice() const {
    ImportChoice c;
    if (session_.file().games.size() > 1)
        c.game = gameList_->currentText().toLatin1().toStdString();
    if (drawList_->currentIndex() > 0)
        c.draw = DrawTime(drawList_->currentData().toInt());
    return c;
}

// An AppError from planning is shown in the summary itself and disables Import. Any other
// exception leaves this method.
void ImportResultsDialog::refreshPreview() {
    try {
        const ImportPlan p = session_.plan(choice());
        summaryLabel_->setText(QString::fromLocal8Bit(importSummary(p)));
        importButton_->setEnabled(p.added > 0);
    } catch (const AppError& e) {
        summaryLabel_->setText(QString::fromLocal8Bit(e.what()));
        importButton_->setEnabled(false);
    }
}

// If plan or write throws, accept is not reached and the dialog stays open.
void ImportResultsDialog::importResults() {
    session_.write(session_.plan(choice()));
    accept();
}
