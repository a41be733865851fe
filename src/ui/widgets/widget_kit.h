#pragma once

#include <QString>

class QAction;
class QComboBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// The small pieces the windows and dialogs build their controls from, so that a
// caption, a hint or a list looks the same wherever it appears.

// A named push button with its caption; a hint, when given, is its tool and
// status tip.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint = QString());

// A named flat tool button with a 22-pixel icon. The tool tip leaves out the
// blanks around the hint; the status tip shows it as it stands.
QToolButton* makeToolButton(const char* name, const QString& hint, const QIcon& icon);

// A named menu item appended to `menu`.
QAction* makeItem(QMenu* menu, const char* name, const QString& text);

// A named label with its caption.
QLabel* makeLabel(const char* name, const QString& caption);

// A dialog's line that names what is wrong with its input ("ProblemLabel"):
// plain red text, wrapped, hidden until there is something to say.
QLabel* makeProblemLabel(QWidget* parent);

// A span of drawings chosen by date: the From list, the "To" label and the To
// list. The lists open 20 rows tall and are as wide as a date, so that their
// width is never measured over thousands of dates.
struct DateSpanControls {
    QComboBox* from = nullptr; // ComboBox1
    QLabel* toLabel = nullptr; // Label1
    QComboBox* to = nullptr;   // ComboBox2
};
DateSpanControls makeDateSpan();

// The choice, for a game drawn twice a day, of both drawings of a date or only
// the midday or the evening one; its index is the DrawChoice. It starts
// disabled: it applies only to a history that holds some date twice.
QComboBox* makeDrawChoiceList();

// A dialog's row of an accepting and a closing button, at the right; the
// accepting one is the default button.
QHBoxLayout* makeOkCancelRow(QPushButton* ok, QPushButton* cancel);
