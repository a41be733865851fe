/*
 * Gives tests named accessors for the controls of one filter area. Each accessor looks its control
 * up by object name through control(), which ends the program when the name is missing. Per-filter
 * controls build their name from a stem and a number, and the rest use fixed names. Only a
 * reference to the area is kept, so the area must outlive this object, and every call searches its
 * children afresh.
 */
#pragma once

#include "support/controls.h"
#include "ui/widgets/span_presets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <string>

// The controls of a filter area by their object names.
class FilterAreaControls {
public:
    explicit FilterAreaControls(const QWidget& area) : area_(area) {}

    // Filter `f`'s box (CheckBox41 ..), edit (LMDEdit1 ..), test figure and
    // Show Graph button (BitBtn1 ..).
    QCheckBox* checkBox(int f) const { return find<QCheckBox>("CheckBox", 41 + f); }
    // Filters are counted from zero but these names from one: filter 0 maps to LMDEdit1,
    // BackTestLabel1 and BitBtn1. checkBox instead adds 41, so filter 0 is CheckBox41.
    QLineEdit* edit(int f) const { return find<QLineEdit>("LMDEdit", f + 1); }
    QLabel* backTestLabel(int f) const { return find<QLabel>("BackTestLabel", f + 1); }
    QToolButton* graphButton(int f) const { return find<QToolButton>("BitBtn", f + 1); }

    QTabWidget* pages() const { return control<QTabWidget>(area_, "LMDPageControl2"); }
    QComboBox* fromList() const { return control<QComboBox>(area_, "ComboBox1"); }
    QComboBox* toList() const { return control<QComboBox>(area_, "ComboBox2"); }
    QLabel* totalLabel() const { return control<QLabel>(area_, "Label2"); }
    QLabel* spanLabel() const { return control<QLabel>(area_, "Label3"); }
    QLabel* spanText() const { return control<QLabel>(area_, "SpanText"); }
    QComboBox* drawList() const { return control<QComboBox>(area_, "DrawChoiceList"); }
    // Found by type rather than by name and without control(), so an area with no preset widget
    // gives null here instead of ending the program.
    SpanPresets* spanPresets() const { return area_.findChild<SpanPresets*>(); }
    QPushButton* selectAllButton() const { return control<QPushButton>(area_, "LMDTextButton5"); }
    QPushButton* clearButton() const { return control<QPushButton>(area_, "LMDTextButton6"); }
    QPushButton* saveButton() const { return control<QPushButton>(area_, "LMDTextButton7"); }
    QPushButton* loadButton() const { return control<QPushButton>(area_, "LMDTextButton8"); }
    QPushButton* runButton() const { return control<QPushButton>(area_, "LMDTextButton9"); }
    QPushButton* testButton() const { return control<QPushButton>(area_, "TestFiltersButton"); }
    QPushButton* dollarButton() const { return control<QPushButton>(area_, "TestDollarsButton"); }
    QSpinBox* testDrawings() const { return control<QSpinBox>(area_, "TestDrawingsSpin"); }

private:
    // Joins stem and number, for example "BitBtn" and 3 give "BitBtn3". The temporary string lasts
    // until control() returns, which is as long as c_str() must stay valid.
    template <class T> T* find(const char* stem, int number) const {
        return control<T>(area_, (stem + std::to_string(number)).c_str());
    }

    const QWidget& area_;
};
