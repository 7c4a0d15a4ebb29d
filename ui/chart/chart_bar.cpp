#include "ui/chart/chart_bar.h"

#include <cmath>

namespace {

constexpr std::size_t BlockSize = 16;

// A value that cannot be drawn stands as 0 wherever extremes are compared.
double Height(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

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

    const auto& bars = bars_;
    Extend(tallest_, [&bars](std::size_t a, std::size_t b) {
        return Height(bars[b].Bar) > Height(bars[a].Bar);
    });
    Extend(lowest_, [&bars](std::size_t a, std::size_t b) {
        return Height(bars[b].Bar) < Height(bars[a].Bar);
    });
}

void BarSeries::Clear()
{
    // Give the memory back: a cleared chart may have held very many bars.
    std::vector<ChartBar>().swap(bars_);
    Pyramid().swap(tallest_);
    Pyramid().swap(lowest_);
    largest_ = smallest_ = 0;
    anyFinite_ = false;
    labelled_ = 0;
}

template <typename Better>
void BarSeries::Extend(Pyramid& pyramid, Better better)
{
    const std::size_t count = bars_.size();
    if (count % BlockSize != 0)
        return;
    std::size_t best = count - BlockSize;
    for (std::size_t i = best + 1; i < count; ++i)
        if (better(best, i))
            best = i;
    if (pyramid.empty())
        pyramid.emplace_back();
    pyramid[0].push_back(best);
    // Each completed pair on one level completes one block on the next.
    for (std::size_t level = 0; pyramid[level].size() % 2 == 0; ++level) {
        const auto& below = pyramid[level];
        const std::size_t a = below[below.size() - 2];
        const std::size_t b = below[below.size() - 1];
        if (level + 1 == pyramid.size())
            pyramid.emplace_back();
        pyramid[level + 1].push_back(better(a, b) ? b : a);
    }
}

template <typename Better>
std::size_t BarSeries::ExtremeIn(const Pyramid& pyramid, std::size_t first, std::size_t last,
                                 Better better) const
{
    std::size_t best = first;
    const auto take = [&](std::size_t i) {
        if (better(best, i))
            best = i;
    };
    std::size_t lowBlock = (first + BlockSize - 1) / BlockSize;
    std::size_t highBlock = last / BlockSize;
    if (lowBlock >= highBlock) {
        for (std::size_t i = first + 1; i < last; ++i)
            take(i);
        return best;
    }
    for (std::size_t i = first + 1; i < lowBlock * BlockSize; ++i)
        take(i);
    for (std::size_t i = highBlock * BlockSize; i < last; ++i)
        take(i);
    // Complete blocks only exist up to the last whole one, and halving keeps
    // highBlock within each higher level, so every index read exists.
    for (std::size_t level = 0; lowBlock < highBlock; ++level) {
        if (lowBlock % 2 == 1)
            take(pyramid[level][lowBlock++]);
        if (highBlock % 2 == 1)
            take(pyramid[level][--highBlock]);
        lowBlock /= 2;
        highBlock /= 2;
    }
    return best;
}

std::size_t BarSeries::TallestIn(std::size_t first, std::size_t last) const
{
    const auto& bars = bars_;
    return ExtremeIn(tallest_, first, last, [&bars](std::size_t a, std::size_t b) {
        return Height(bars[b].Bar) > Height(bars[a].Bar);
    });
}

std::size_t BarSeries::LowestIn(std::size_t first, std::size_t last) const
{
    const auto& bars = bars_;
    return ExtremeIn(lowest_, first, last, [&bars](std::size_t a, std::size_t b) {
        return Height(bars[b].Bar) < Height(bars[a].Bar);
    });
}

std::size_t BarSeries::MemoryBytes() const
{
    std::size_t bytes = bars_.capacity() * sizeof(ChartBar);
    for (const Pyramid* pyramid : {&tallest_, &lowest_})
        for (const auto& level : *pyramid)
            bytes += level.capacity() * sizeof(std::size_t);
    return bytes;
}
