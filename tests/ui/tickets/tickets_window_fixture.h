/*
 * Test helpers for a tickets window. The free functions look up a window's buttons, actions and
 * page tabs by object name. TicketsWindowFixture builds a TicketsWindow over the game folder it
 * inherits from TicketFolder. open() must run first: it registers the window with the stub host,
 * sizes it, shows it and runs its show sequence. The other members reach into that window, and
 * close() or the destructor releases it.
 */
#pragma once

#include "logic/tickets/ticket_fixture.h"
#include "support/grab.h"
#include "support/stub_window_host.h"
#include "ui/tickets/check_winning_page.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/progress_panel.h"
#include "ui/tickets/ticket_list_pane.h"
#include "ui/tickets/tickets_window.h"
#include "ui/widgets/result_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

// The window's controls by their names.
inline QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(name);
}
inline QAction* item(QWidget& window, const char* name) {
    return window.findChild<QAction*>(name);
}
inline QTabWidget* pages(QWidget& window) {
    return window.findChild<QTabWidget*>("LMDPageControl");
}

// A tickets window on a fresh game folder, shown offscreen and through its show
// sequence, as the main window opens it.
struct TicketsWindowFixture : TicketFolder {
    explicit TicketsWindowFixture(int digitCount = 3) : TicketFolder(digitCount) {}
    ~TicketsWindowFixture() { close(); }

    TicketsWindow& open() {
        // The window is built on the stub host and then marked open as the Tickets child, so host
        // lookups for that child return this window.
        window = std::make_unique<TicketsWindow>(host);
        host.markOpen(ChildWindow::Tickets, window.get());
        window->resize(780, 500);
        window->show();
        window->runShowSequence();
        return *window;
    }
    // Closes the window as its frame would, running the close handling.
    void close() {
        // The guard lets the destructor call close() after a test has already closed the window;
        // reset() then destroys the window.
        if (window) {
            window->close();
            window.reset();
        }
    }
    // Dereferences without a check, so open() must have been called first.
    TicketsWindow& w() { return *window; }

    DigitGrid* grid() { return w().findChild<DigitGrid*>("GroupBox1"); }
    // digitTag maps the row and digit to the tag the grid uses to find its check box.
    QCheckBox* box(int row, int digit) { return grid()->box(digitTag(row, digit)); }
    void tick(int row, const std::vector<int>& digits) {
        for (int d : digits)
            box(row, d)->setChecked(true);
    }
    std::vector<int> ticked(int row) {
        std::vector<int> out;
        // Scans the digits 0 to 9 in order, so the result is ascending: ticking {7, 2} gives {2,
        // 7}.
        for (int d = 0; d <= 9; ++d)
            if (box(row, d)->isChecked())
                out.push_back(d);
        return out;
    }
    // The rows a grid shows, fetching them all.
    std::vector<std::string> shown(ResultGrid* grid) {
        std::vector<std::string> out;
        // A grid with no model yields an empty list.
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
    std::unique_ptr<TicketsWindow> window;
};
