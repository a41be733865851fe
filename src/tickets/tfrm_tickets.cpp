#include "tickets/tfrm_tickets.h"

#include "core/platform.h"
#include "shell/tfrm_maim.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmTickets::TfrmTickets(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTickets");
    setWindowTitle("Tickets and Filters");

    LMDPageControl = new QTabWidget(this);
    LMDPageControl->setObjectName("LMDPageControl");
    TicketsSheet = new QWidget;
    TicketsSheet->setObjectName("TicketsSheet");
    CheckWinng = new QWidget;
    CheckWinng->setObjectName("CheckWinng");
    CheckWinng->setToolTip("Check Winning");
    CheckWinng->setStatusTip("Check Winning");
    LMDPageControl->addTab(TicketsSheet, "Tickets and Filters");
    LMDPageControl->addTab(CheckWinng, "Check Winning");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(LMDPageControl);
}

TfrmTickets::~TfrmTickets() {
    forget();
}

void TfrmTickets::forget() {
    if (frmTickets == this) {
        frmTickets = nullptr;
        TicketsWindowOpen = false;
    }
}

void TfrmTickets::FormShow() {}

void TfrmTickets::FormClose() {}

void TfrmTickets::closeEvent(QCloseEvent* event) {
    forget();
    guarded([&] { FormClose(); });
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too, and
    // destroys the window with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}
