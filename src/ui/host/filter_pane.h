#pragma once

#include "logic/core/line_file.h"
#include "logic/filters/filter.h"
#include "logic/games/drawing_range.h"
#include "logic/tickets/ticket_list_keeper.h"

#include <QStringList>
#include <QWidget>

#include <string>

// What the filter run needs from the window around it: the progress panel and
// the ticket list.
class FilterRunHost {
public:
    virtual ~FilterRunHost() = default;
    // Resets the progress bar and sets the panel's caption; the panel stays hidden.
    virtual void resetProgress(const QString& caption) = 0;
    virtual void showProgress(int maximum) = 0;
    virtual void advanceProgress(int done) = 0;
    virtual void hideProgress() = 0;
    // The keeper of the ticket list, which the kept lines replace.
    virtual TicketListKeeper& ticketList() = 0;
    // Shows a finished report as copyable text, captioned `title`.
    virtual void showReport(const QString& title, const QString& text) = 0;
    // "Test in Dollars": plays the ticket list, as the window's play type and
    // stake, on the drawings of `draw` of the whole priced history (pricedSpan).
    virtual void testInDollars(DrawChoice draw) = 0;
};

// The commands of the filter area that the frame's "Tickets" menu reaches.
enum class FilterCommand { RunFilters, LoadFilters, SaveFilters };

// The filter area as the tickets window holds it. The frame builds it for the
// window (WindowHost::createFilterPane), so that the tickets' and the filters'
// windows never include each other.
class FilterPane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The window's show sequence: the Pick-3 restriction, the date lists from
    // the history, then the game's Filters.Flt.
    virtual void applyDigitCount(int digitCount) = 0;
    virtual void fillDrawingLists() = 0;
    virtual void restoreFilters() = 0;
    // The window's close handling: writes the game's Filters.Flt.
    virtual void saveFiltersOnClose() = 0;
    // The entries of the span's From list: every drawing's date as the lists
    // were last filled.
    virtual QStringList spanDates() const = 0;
    // The frame's "Tickets" menu items "Filters Now!", "Load Filters" and "Save
    // Filters": each runs the area's own action, as its button does. False when
    // the command failed.
    virtual bool runCommand(FilterCommand command) = 0;

signals:
    // A "Show Graph" button was pressed: the window around the area shows the
    // statistics of `filter`.
    void graphRequested(Filter filter);
};
