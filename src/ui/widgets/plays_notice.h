#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The line that says what the check of the plays found after drawings came in,
// with the Plays window one click away. Hidden until there is something to say.
class PlaysNotice : public QWidget {
    Q_OBJECT
public:
    // `showPlays` opens the Plays window; without it the button is not shown.
    explicit PlaysNotice(std::function<void()> showPlays, QWidget* parent = nullptr);

    // Shows the line; an empty one changes nothing, so that the last line stays.
    // A label that does not wrap shows it cut with "..." to its width, whole in
    // its tip.
    void say(const std::string& line);
    const QString& line() const { return line_; }
    // The line kept to one row beside others (a status bar): cut at its end
    // rather than wrapped, whole in its tip.
    void keepToOneRow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    std::function<void()> showPlays_;
    QString line_;
    QLabel* lineLabel_;        // PlaysLine
    QPushButton* playsButton_; // PlaysButton, "Plays..."
};
