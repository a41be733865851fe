#include "ui/widgets/help_topic.h"

#include "logic/stats/stats_pages.h"

#include <QVariant>
#include <QWidget>

namespace {

// Where a widget keeps its topic: only the two functions here read or write it.
const char* const kTopicProperty = "zvHelpTopic";

} // namespace

HelpTopic statsPageTopic(StatsPageKind page) {
    switch (page) {
    case StatsPageKind::Distribution:
        return HelpTopic::NumberDistribution;
    case StatsPageKind::Base:
        return HelpTopic::BaseAnalysis;
    case StatsPageKind::AC:
        return HelpTopic::ACAnalysis;
    case StatsPageKind::Frequency:
        return HelpTopic::NumberFrequency;
    case StatsPageKind::Pairs:
    case StatsPageKind::Boxes:
    case StatsPageKind::Sums:
        break;
    }
    return HelpTopic::Patterns;
}

void setHelpTopic(QWidget* widget, HelpTopic topic) {
    widget->setProperty(kTopicProperty, int(topic));
}

std::optional<HelpTopic> nearestHelpTopic(const QWidget* widget) {
    // Through the parents, which for a dialog or a message box lead on to
    // the window that owns it.
    for (const QObject* o = widget; o; o = o->parent()) {
        const QVariant topic = o->property(kTopicProperty);
        if (topic.isValid())
            return HelpTopic(topic.toInt());
    }
    return std::nullopt;
}
