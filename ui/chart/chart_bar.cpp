#include "ui/chart/chart_bar.h"

#include <algorithm>
#include <cmath>

QRgb BarColor(const ChartBar& bar)
{
    if (bar.Color)
        return *bar.Color;
    const double position = std::fabs(bar.X);
    const double slot = std::isfinite(position) ? std::fmod(std::floor(position), 12.0) : 0.0;
    return BarPalette[static_cast<std::size_t>(slot)];
}

void BarSeries::Add(double value, const QString& label, QRgb color)
{
    ChartBar bar;
    bar.X = static_cast<double>(bars_.size());
    bar.Bar = value;
    bar.Label = label;
    if (color != AutomaticColor)
        bar.Color = color;
    bars_.push_back(std::move(bar));

    if (std::isfinite(value)) {
        largest_ = anyFinite_ ? std::max(largest_, value) : value;
        smallest_ = anyFinite_ ? std::min(smallest_, value) : value;
        anyFinite_ = true;
    }
    if (!label.isEmpty())
        ++labelled_;
}

void BarSeries::Clear()
{
    // Give the memory back: a cleared chart may have held very many bars.
    std::vector<ChartBar>().swap(bars_);
    largest_ = smallest_ = 0;
    anyFinite_ = false;
    labelled_ = 0;
}

std::size_t BarSeries::MemoryBytes() const
{
    return bars_.capacity() * sizeof(ChartBar);
}
