#include "ui/chart/chart_legend.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr double LegendPad = 6;
constexpr double LegendColumnGap = 18;
constexpr double LegendSwatchGap = 5;
constexpr double LegendValueLabelGap = 8;
constexpr double LegendRowExtra = 4;

struct Item {
    std::size_t Index = 0;
    QString Value;
    QString Label;
    double ValueWidth = 0;
    double LabelWidth = 0;
};

} // namespace

QString LegendNote(std::size_t moreInView, std::size_t outOfView, const NumberSeparators& separators)
{
    QStringList parts;
    if (moreInView > 0)
        parts << QStringLiteral("%1 more in view").arg(ValueText(static_cast<double>(moreInView), separators));
    if (outOfView > 0)
        parts << QStringLiteral("%1 out of view").arg(ValueText(static_cast<double>(outOfView), separators));
    return parts.join(QStringLiteral(", "));
}

LegendLayout LayoutLegend(const BarSeries& series, const BarWindow& window, const QRectF& room,
                          double maxHeight, const ChartFonts& fonts, const NumberSeparators& separators)
{
    LegendLayout legend;
    const auto& bars = series.Bars();
    if (bars.empty())
        return legend;
    const QFontMetricsF metrics(fonts.Legend);
    const double rowHeight = LineHeight(metrics) + LegendRowExtra;
    const auto maxLines =
        static_cast<std::size_t>(std::max(0.0, std::floor((maxHeight - 2 * LegendPad) / rowHeight)));
    if (maxLines < 1)
        return legend;
    const double swatch = std::round(metrics.height() * 0.72);
    const double available = room.width() - 2 * LegendPad;
    const double labelCap = std::max(40.0, std::floor(available * 0.45));
    const std::size_t outOfView = bars.size() - window.Size();

    const auto itemWidth = [&](double valueWidth, double labelWidth) {
        return swatch + LegendSwatchGap + valueWidth + (labelWidth > 0 ? LegendValueLabelGap + labelWidth : 0.0);
    };
    const auto columnsFor = [&](double width) {
        return static_cast<std::size_t>(
            std::max(1.0, std::floor((available + LegendColumnGap) / (width + LegendColumnGap))));
    };
    // Lines left for rows: the last goes to the note when bars are left out.
    const auto rowLines = [&](bool noted) { return noted ? maxLines - 1 : maxLines; };

    // Newest first, and only until the box is full, so the work per paint is
    // bounded by what the box can hold.
    std::vector<Item> items;
    double valueWidth = 0;
    double labelWidth = 0;
    for (std::size_t i = window.Last; i-- > window.First;) {
        Item item;
        item.Index = i;
        item.Value = ValueText(bars[i].Bar, separators);
        item.ValueWidth = TextWidth(metrics, item.Value);
        if (!bars[i].Label.isEmpty())
            std::tie(item.Label, item.LabelWidth) = Fitted(metrics, bars[i].Label, labelCap);
        const double newValueWidth = std::max(valueWidth, item.ValueWidth);
        const double newLabelWidth = std::max(labelWidth, item.LabelWidth);
        const bool noted = outOfView > 0 || i > window.First;
        if (items.size() + 1 > columnsFor(itemWidth(newValueWidth, newLabelWidth)) * rowLines(noted))
            break;
        items.push_back(std::move(item));
        valueWidth = newValueWidth;
        labelWidth = newLabelWidth;
    }
    std::reverse(items.begin(), items.end());

    const QString note = LegendNote(window.Size() - items.size(), outOfView, separators);
    const double width = itemWidth(valueWidth, labelWidth);
    const std::size_t columns = items.empty() ? 1 : std::min(columnsFor(width), items.size());
    const std::size_t itemLines = (items.size() + columns - 1) / columns;
    const std::size_t lines = itemLines + (note.isEmpty() ? 0 : 1);
    const double contentWidth = items.empty() ? 0.0
                                              : static_cast<double>(columns) * width
                                                    + static_cast<double>(columns - 1) * LegendColumnGap;
    const double noteWidth = note.isEmpty() ? 0.0 : TextWidth(metrics, note);

    const double boxWidth = std::min(room.width(), std::max(contentWidth, noteWidth) + 2 * LegendPad);
    const double boxHeight = static_cast<double>(lines) * rowHeight + 2 * LegendPad;
    legend.Box = QRectF(std::round(room.center().x() - boxWidth / 2), room.bottom() - boxHeight, boxWidth, boxHeight);

    const double contentLeft = legend.Box.left() + LegendPad
                             + std::max(0.0, std::floor((boxWidth - 2 * LegendPad - contentWidth) / 2));
    legend.Rows.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const double x = contentLeft + static_cast<double>(k % columns) * (width + LegendColumnGap);
        const double y = legend.Box.top() + LegendPad + static_cast<double>(k / columns) * rowHeight;
        const std::size_t i = items[k].Index;
        LegendRow row;
        row.Index = i;
        row.Color = BarColor(bars[i]);
        row.Swatch = QRectF(x, y + std::round((rowHeight - swatch) / 2), swatch, swatch);
        row.Value = ChartText{QRectF(x + swatch + LegendSwatchGap, y, valueWidth, rowHeight),
                              std::move(items[k].Value), Qt::AlignRight | Qt::AlignVCenter};
        row.Label = ChartText{QRectF(row.Value.Rect.right() + LegendValueLabelGap, y, labelWidth, rowHeight),
                              std::move(items[k].Label), Qt::AlignLeft | Qt::AlignVCenter};
        legend.Rows.push_back(std::move(row));
    }
    if (!note.isEmpty()) {
        const double y = legend.Box.top() + LegendPad + static_cast<double>(itemLines) * rowHeight;
        legend.Note = ChartText{QRectF(legend.Box.left() + LegendPad, y, boxWidth - 2 * LegendPad, rowHeight), note,
                                Qt::AlignLeft | Qt::AlignVCenter};
    }
    return legend;
}
