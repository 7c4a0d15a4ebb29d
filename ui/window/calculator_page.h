#pragma once
// One calculator page as built: its controls by what they do, so the window
// wires and reads both pages the same way. The Time/Storage page has no total.

#include "core/number_text.h"

class BarChart;
class CalcButton;
class CalcComboBox;
class CalcLabel;
class CalcSpinBox;
class QWidget;
enum class PageKind; // window_definition.h

struct CalculatorPage {
    CalcComboBox* Formats = nullptr;
    CalcComboBox* AudioChannels = nullptr;
    CalcSpinBox* BitRate = nullptr;
    CalcSpinBox* Amount = nullptr; // hours on the first page, terabytes on the second
    CalcButton* Calculate = nullptr;
    CalcButton* ClearGraph = nullptr;
    CalcLabel* RateResult = nullptr;
    CalcLabel* TotalResult = nullptr; // nullptr on the second page
    BarChart* Chart = nullptr;
};

// Builds `page` into `root`, in keyboard focus order, with each result
// label offering to copy its text.
CalculatorPage BuildCalculatorPage(QWidget* root, PageKind page, const NumberSeparators& separators);

// The page's first state: the catalogue in its format list, the first entry
// of both lists selected (whose change events put the format's rate into the
// rate box) and a step of 1 in its spin boxes.
void StartCalculatorPage(const CalculatorPage& page);
