#include "ui/window/calculator_page.h"

#include "core/helper_unit.h"
#include "ui/window/result_copy.h"
#include "ui/window/window_builder.h"

CalculatorPage BuildCalculatorPage(QWidget* root, PageKind page, const NumberSeparators& separators)
{
    using namespace PageRow;
    const auto built = BuildTable<PageTable::Nodes>(page, root, PageDesignSize, separators);
    QWidget* previous = nullptr;
    for (const int id : PageTable::TabOrder) {
        QWidget* next = built.At(id);
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        previous = next ? next : previous;
    }
    const CalculatorPage controls{
        .Formats = built.Get<Formats>(),
        .AudioChannels = built.Get<AudioChannels>(),
        .BitRate = built.Get<BitRate>(),
        .Amount = built.Get<Amount>(),
        .Calculate = built.Get<Calculate>(),
        .ClearGraph = built.Get<ClearGraph>(),
        .RateResult = built.Get<RateResult>(),
        .TotalResult = built.Get<TotalResult>(),
        .Chart = built.Get<Graph>(),
    };
    // Each result label sits in its capsule.
    for (CalcLabel* label : {controls.RateResult, controls.TotalResult})
        if (label)
            OfferResultCopy(*label->parentWidget(), *label);
    return controls;
}

void StartCalculatorPage(const CalculatorPage& page)
{
    ComboItems items{*page.Formats};
    FillVideoFormats(items);
    page.Formats->setCurrentIndex(0);
    page.AudioChannels->setCurrentIndex(0);
    for (CalcSpinBox* spin : {page.BitRate, page.Amount})
        spin->SetStep(1);
}
