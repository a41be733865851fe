#include "stats/tfrm_analyze.h"

#include "core/platform.h"
#include "shell/tfrm_maim.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget* addPage(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

} // namespace

TfrmAnalyze::TfrmAnalyze(QWidget* parent) : QWidget(parent) {
    setObjectName("frmAnalyze");
    setWindowTitle("Drawings Analyze Statistics");

    LMDPageControl = new QTabWidget(this);
    LMDPageControl->setObjectName("LMDPageControl");
    zsLMDTabSheet = addPage(LMDPageControl, "zsLMDTabSheet", "Number Distribute");
    baLMDTabSheet = addPage(LMDPageControl, "baLMDTabSheet", "Base Analyze");
    acLMDTabSheet = addPage(LMDPageControl, "acLMDTabSheet", "AC Analyze");
    nfLMDTabSheet = addPage(LMDPageControl, "nfLMDTabSheet", "Number Frequency");
    LMDPageControl->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(LMDPageControl);
}

TfrmAnalyze::~TfrmAnalyze() {
    forget();
}

void TfrmAnalyze::forget() {
    if (frmAnalyze == this) {
        frmAnalyze = nullptr;
        StatisticsWindowOpen = false;
    }
}

void TfrmAnalyze::FormShow() {
    StatisticsWindowOpen = true;
}

void TfrmAnalyze::FormClose() {}

void TfrmAnalyze::ComboBox2Change() {}

void TfrmAnalyze::baDBGridEhDblClick() {}

void TfrmAnalyze::acDBGridEhDblClick() {}

void TfrmAnalyze::closeEvent(QCloseEvent* event) {
    forget();
    guarded([&] { FormClose(); });
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too, and
    // destroys the window with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}
