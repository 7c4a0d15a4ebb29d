#pragma once
// The bars of a result chart and the colours they are drawn in.

#include <QRgb>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// One result on a chart. X is the number of bars the chart held when this
// one was added, so it doubles as the bar's index.
struct ChartBar {
    double X = 0;
    double Bar = 0;
    QString Label;
    std::optional<QRgb> Color; // empty: the palette colour of X
};

// Passed as the colour of a new bar, it means "no colour of its own".
inline constexpr QRgb AutomaticColor = 0x00FFFFFF;

inline constexpr std::array<QRgb, 12> BarPalette{
    0xFF48CCFD, 0xFF86CD4D, 0xFF9A9A9A, 0xFFF7D284, 0xFF465F98, 0xFFA65F41,
    0xFF9C7B48, 0xFF8C61D2, 0xFF758EAC, 0xFFFF8904, 0xFFE2393E, 0xFFB5D197};

// The bar's own colour, or else BarPalette[X mod 12]. The palette colour is
// derived, never stored, so positions restarting at 0 restart the colours.
QRgb BarColor(const ChartBar& bar);

// The bars of a chart's one series in the order they were added, with the
// extremes that the value axis needs at every paint kept up to date as bars
// arrive: adding a bar costs the same however many there are.
class BarSeries {
public:
    void Add(double value, const QString& label, QRgb color = AutomaticColor);
    void Clear();

    const std::vector<ChartBar>& Bars() const { return m_bars; }
    std::size_t Size() const { return m_bars.size(); }
    bool Empty() const { return m_bars.empty(); }

    // Over the finite values; both 0 for an empty series.
    double Largest() const { return m_largest; }
    double Smallest() const { return m_smallest; }
    bool AnyLabel() const { return m_labelled > 0; }

    // Heap bytes held for the bars themselves, labels' text excluded.
    std::size_t MemoryBytes() const;

private:
    std::vector<ChartBar> m_bars;
    double m_largest = 0;
    double m_smallest = 0;
    bool m_anyFinite = false;
    std::size_t m_labelled = 0;
};
