#pragma once

#include <QPoint>

enum class Filter;
class FilterPane;
class FilterRunHost;
class QWidget;

// The child windows the frame holds, one of each at most.
enum class ChildWindow { Tickets, Statistics };

// What a child window may ask of the frame that holds it. The frame hands itself
// to every child window it creates; a child knows the frame only through this.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Opens the window, or brings it to the front when it is open; answers the
    // window (none when it could not be opened).
    virtual QWidget* openWindow(ChildWindow which) = 0;
    virtual bool isOpen(ChildWindow which) const = 0;
    virtual void bringToFront(QWidget* window) = 0;
    // A child window tells that it is closing, before its own close handling:
    // from then on the frame holds it closed, even when that handling fails.
    virtual void windowClosing(QWidget* window) = 0;
    // Where the frame's middle is on the screen: dialogs show centred there.
    virtual QPoint frameCentre() const = 0;
    // Builds the filter area of the tickets window `window`, which runs the
    // filters' long work; the window takes it as its child.
    virtual FilterPane* createFilterPane(FilterRunHost& window) = 0;
    // A filter's "Show Graph": the statistics window, when open, shows the
    // filter's page or graph.
    virtual void showFilterGraph(Filter filter) = 0;
    // The Plays window, over `over` (a modal dialog that asks for it) or the frame.
    virtual void showPlays(QWidget* over) = 0;
};
