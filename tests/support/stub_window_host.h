#pragma once

#include "ui/filters/filter_area.h"
#include "ui/host/window_host.h"

#include <QGuiApplication>
#include <QScreen>

#include <map>

// The frame of a child window shown on its own: it holds the windows it is told
// are open until they tell that they close, and opens no others.
class StubWindowHost : public WindowHost {
public:
    void markOpen(ChildWindow which, QWidget* window) { windows_[which] = window; }

    QWidget* openWindow(ChildWindow which) override { return windows_[which]; }
    bool isOpen(ChildWindow which) const override {
        const auto found = windows_.find(which);
        return found != windows_.end() && found->second;
    }
    void bringToFront(QWidget*) override {}
    void windowClosing(QWidget* window) override {
        for (auto& [which, open] : windows_)
            if (open == window)
                open = nullptr;
    }
    QPoint frameCentre() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry().center() : QPoint();
    }
    FilterPane* createFilterPane(FilterRunHost& window) override { return new FilterArea(window); }
    // A window shown on its own: no statistics window shows the graph.
    void showFilterGraph(Filter) override {}
    // Counted: the Plays window is the frame's to open.
    void showPlays(QWidget*) override { ++playsShown; }
    int playsShown = 0;

private:
    std::map<ChildWindow, QWidget*> windows_;
};
