#pragma once

#include "support/grab.h"
#include "support/stub_window_host.h"
#include "ticket_fixture.h"
#include "tickets/db_grid.h"
#include "tickets/digit_grid.h"
#include "tickets/tfrm_tickets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include <memory>

// A tickets window on a fresh game folder, shown offscreen and through its show
// sequence, as the main window opens it.
struct TicketsWindow : TicketFolder {
    explicit TicketsWindow(int digitCount = 3) : TicketFolder(digitCount) {}
    ~TicketsWindow() { close(); }

    TfrmTickets& open() {
        window = std::make_unique<TfrmTickets>(host);
        host.markOpen(ChildWindow::Tickets, window.get());
        window->resize(780, 500);
        window->show();
        window->FormShow();
        return *window;
    }
    // Closes the window as its frame would, running the close handling.
    void close() {
        if (window) {
            window->close();
            window.reset();
        }
    }
    TfrmTickets& w() { return *window; }

    QCheckBox* box(int row, int digit) { return w().GroupBox1->box(digitTag(row, digit)); }
    void tick(int row, const std::vector<int>& digits) {
        for (int d : digits)
            box(row, d)->setChecked(true);
    }
    std::vector<int> ticked(int row) {
        std::vector<int> out;
        for (int d = 0; d <= 9; ++d)
            if (box(row, d)->isChecked())
                out.push_back(d);
        return out;
    }
    // The rows a grid shows, fetching them all.
    std::vector<std::string> shown(TDBGridEh* grid) {
        std::vector<std::string> out;
        if (!grid->model())
            return out;
        const int rows = grid->allRows();
        for (int r = 0; r < rows; ++r)
            out.push_back((grid->model()->index(r, 0).data().toString() + ":" +
                           grid->model()->index(r, 1).data().toString())
                              .toStdString());
        return out;
    }

    StubWindowHost host;
    std::unique_ptr<TfrmTickets> window;
};
