#pragma once

#include <optional>

class QWidget;
enum class StatsPageKind;

// The page of the player's manual a window, or an area inside one, is
// explained on. F1 opens the topic nearest to the focused control.
enum class HelpTopic {
    Contents,
    GettingStarted,
    Games,
    AddGame,
    History,
    OneDrawing,
    Import,
    Statistics,
    NumberDistribution,
    BaseAnalysis,
    ACAnalysis,
    NumberFrequency,
    Patterns, // the pages Pairs, Boxes and Sums
    Graph,
    Tickets,
    Filters,
    TestFilters,
    DeleteDrawings,
    CheckWinning,
    WinningResult,
    AddTicket,
    Printing,
    Plays, // Save as Play and the Plays window
};

inline constexpr int kHelpTopicCount = int(HelpTopic::Plays) + 1;

// The topic of a statistics page: each stored page has its own, the pages of
// patterns share one. Its manual page is the one the table of pages names.
HelpTopic statsPageTopic(StatsPageKind page);

void setHelpTopic(QWidget* widget, HelpTopic topic);

// The topic of `widget` or of the nearest widget it lies in: areas inside a
// window before the window, a dialog before the window that owns it. None
// when no widget on the way has one.
std::optional<HelpTopic> nearestHelpTopic(const QWidget* widget);
