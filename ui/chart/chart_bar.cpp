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
    bar.X = static_cast<double>(m_bars.size());
    bar.Bar = value;
    bar.Label = label;
    if (color != AutomaticColor)
        bar.Color = color;
    m_bars.push_back(std::move(bar));

    if (std::isfinite(value)) {
        m_largest = m_anyFinite ? std::max(m_largest, value) : value;
        m_smallest = m_anyFinite ? std::min(m_smallest, value) : value;
        m_anyFinite = true;
    }
    if (!label.isEmpty())
        ++m_labelled;
}

void BarSeries::Clear()
{
    // Give the memory back: a cleared chart may have held very many bars.
    std::vector<ChartBar>().swap(m_bars);
    m_largest = m_smallest = 0;
    m_anyFinite = false;
    m_labelled = 0;
}

std::size_t BarSeries::MemoryBytes() const
{
    return m_bars.capacity() * sizeof(ChartBar);
}
