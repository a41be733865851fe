#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

// The progress of the tickets window's long loops (the build and the filter
// run): a caption and a bar in a raised box, centred over the window, hidden
// when idle. It stands outside every layout, so that showing, advancing and
// hiding it repaints nothing else.
class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* window);

    // Resets the bar and sets the caption; the panel stays hidden.
    void reset(const QString& caption);
    // The work begins: the panel may show once it has taken a step.
    void begin();
    // The work has `maximum` steps; the bar starts again at 0.
    void setSteps(int maximum);
    void advance(int done);
    // Centres the panel over its window, in front of the rest.
    void place();

    QLabel* caption() const { return caption_; }
    QProgressBar* bar() const { return bar_; }

private:
    QLabel* caption_ = nullptr;
    QProgressBar* bar_ = nullptr;
    // When the long work began, or the panel was last painted (platform's
    // steady clock); -1 when no work runs.
    qint64 paintedAt_ = -1;
    static constexpr int kStepMs = 40;
};
