#pragma once

#include <QWidget>

#include <cstddef>
#include <limits>

class QLabel;
class QPushButton;
class QSpinBox;

// The one-step spans beside a pair of From/To lists: "Last [N] drawings" and
// "All".
class SpanPresets : public QWidget {
    Q_OBJECT
public:
    // The count "All" asks for.
    static constexpr size_t kAll = std::numeric_limits<size_t>::max();

    explicit SpanPresets(int count, QWidget* parent = nullptr);

signals:
    // "Last" was pressed, or the count changed, or "All" was pressed (kAll):
    // the lists are to select the newest `count` drawings.
    void newestChosen(size_t count);

private:
    QPushButton* lastButton;
    QSpinBox* countBox;
    QPushButton* allButton;
};

// The label beside the lists that says what their span holds ("30 drawings,
// 8/7/2026 to 8/21/2026 evening").
QLabel* makeSpanLabel();
