#pragma once

#include <QDialog>

class QPushButton;
class DigitGrid;
class TicketsWindow;

// "Add a Ticket": one digit per position, chosen or drawn at random, appended to
// the ticket list of the tickets window that owns the dialog.
class AddTicketDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddTicketDialog(TicketsWindow* owner);

    DigitGrid* GroupBox1 = nullptr;       // CheckBox1 .. CheckBox40, one tick per row
    QPushButton* LMDTextButton5 = nullptr; // Random
    QPushButton* LMDTextButton6 = nullptr; // OK
    QPushButton* LMDTextButton7 = nullptr; // Close

public slots:
    void FormShow();
    void LMDTextButton5Click(); // Random
    void LMDTextButton6Click(); // OK: append the ticket and close
    void LMDTextButton7Click(); // Close

protected:
    void showEvent(QShowEvent* event) override;

private:
    TicketsWindow* owner_;
};
