/*
 * Lays out the legend box at the bottom of a given room. GridFor turns the font and room into row
 * height, swatch size, usable width, label cap and line count. FittingItems then measures the
 * window's bars from its left until the grid is full, and PlaceRows fills the chosen columns row
 * by row. LayoutLegend sizes and centres the box and adds a note line counting the bars it does
 * not list. Every row uses the widest value and label among the listed items, so the columns line
 * up. An empty series, or a maxHeight with room for no line, gives an empty Box.
 */
#include "ui/chart/chart_legend.h"

#include <QFontMetricsF>
#include <QPointF>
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

// One measured bar: its formatted value, its label cut to LabelCap, and the widths of both.
struct Item {
    std::size_t Index = 0;
    QString Value;
    QString Label;
    double ValueWidth = 0;
    double LabelWidth = 0;
};

// The legend's measures in its font and room.
struct LegendGrid {
    double RowHeight = 0;
    double Swatch = 0;
    double Available = 0; // the room's width inside the padding
    double LabelCap = 0;  // labels are cut to this width
    std::size_t MaxLines = 0;

    // The label and its gap count only when a label has width. A swatch of 12, value of 30 and
    // label of 50 give 12 + 5 + 30 + 8 + 50 = 105.
    double ItemWidth(double valueWidth, double labelWidth) const
    {
        return Swatch + LegendSwatchGap + valueWidth + (labelWidth > 0 ? LegendValueLabelGap + labelWidth : 0.0);
    }

    // Columns are counted with one gap fewer than items: floor((Available + 18) / (itemWidth +
    // 18)), at least 1. Available 300 and itemWidth 105 give floor(318 / 123) = 2.
    std::size_t ColumnsFor(double itemWidth) const
    {
        return static_cast<std::size_t>(
            std::max(1.0, std::floor((Available + LegendColumnGap) / (itemWidth + LegendColumnGap))));
    }
};

LegendGrid GridFor(const QFontMetricsF& metrics, const QRectF& room, double maxHeight)
{
    LegendGrid grid;
    grid.RowHeight = LineHeight(metrics) + LegendRowExtra;
    // The swatch is 0.72 of the font height, rounded to whole pixels.
    grid.Swatch = std::round(metrics.height() * 0.72);
    grid.Available = room.width() - 2 * LegendPad;
    // Labels may take 45 percent of the usable width, but never less than 40 pixels.
    grid.LabelCap = std::max(40.0, std::floor(grid.Available * 0.45));
    // The lines that fit in maxHeight after padding. A negative result is clamped to 0, and
    // LayoutLegend then returns no legend.
    grid.MaxLines =
        static_cast<std::size_t>(std::max(0.0, std::floor((maxHeight - 2 * LegendPad) / grid.RowHeight)));
    return grid;
}

// The rows the legend lists, in bar order, with the widest value and label
// among them: every row gets those widths.
struct LegendItems {
    std::vector<Item> Items;
    double ValueWidth = 0;
    double LabelWidth = 0;
};

LegendItems FittingItems(const std::vector<ChartBar>& bars, const BarWindow& window, std::size_t outOfView,
                         const LegendGrid& grid, const QFontMetricsF& metrics, const NumberSeparators& separators)
{
    // From the left of the window, and only until the box is full, so the
    // work per paint is bounded by what the box can hold. The last line goes
    // to the note when bars are left out.
    LegendItems fitting;
    for (std::size_t i = window.First; i < window.Last; ++i) {
        Item item;
        item.Index = i;
        item.Value = ValueText(bars[i].Bar, separators);
        item.ValueWidth = TextWidth(metrics, item.Value);
        if (!bars[i].Label.isEmpty())
            std::tie(item.Label, item.LabelWidth) = Fitted(metrics, bars[i].Label, grid.LabelCap);
        const double valueWidth = std::max(fitting.ValueWidth, item.ValueWidth);
        const double labelWidth = std::max(fitting.LabelWidth, item.LabelWidth);
        // A note line is reserved when bars are out of view, or when later bars in the window
        // might still be left out.
        const bool noted = outOfView > 0 || i + 1 < window.Last;
        // MaxLines is at least 1 here. With exactly 1 line and a note, rowLines is 0, no item fits
        // and only the note is shown.
        const std::size_t rowLines = noted ? grid.MaxLines - 1 : grid.MaxLines;
        // Each new item is tested with the widths it would force on every row. A wide item that
        // lowers the column count can therefore end the list.
        if (fitting.Items.size() + 1 > grid.ColumnsFor(grid.ItemWidth(valueWidth, labelWidth)) * rowLines)
            break;
        // Widths are kept only once an item is accepted, so a rejected wide item does not widen
        // the listed ones.
        fitting.Items.push_back(std::move(item));
        fitting.ValueWidth = valueWidth;
        fitting.LabelWidth = labelWidth;
    }
    return fitting;
}

// The items row by row across `columns` columns, each `itemWidth` wide,
// from `topLeft`.
std::vector<LegendRow> PlaceRows(const std::vector<ChartBar>& bars, LegendItems&& fitting, std::size_t columns,
                                 double itemWidth, QPointF topLeft, const LegendGrid& grid)
{
    std::vector<LegendRow> rows;
    rows.reserve(fitting.Items.size());
    for (std::size_t k = 0; k < fitting.Items.size(); ++k) {
        // Items run left to right, then down: item k sits in column k % columns and row k /
        // columns.
        const double x = topLeft.x() + static_cast<double>(k % columns) * (itemWidth + LegendColumnGap);
        const double y = topLeft.y() + static_cast<double>(k / columns) * grid.RowHeight;
        Item& item = fitting.Items[k];
        LegendRow row;
        row.Index = item.Index;
        row.Color = BarColor(bars[item.Index]);
        // The swatch is centred vertically in its row, rounded to a whole pixel.
        row.Swatch = QRectF(x, y + std::round((grid.RowHeight - grid.Swatch) / 2), grid.Swatch, grid.Swatch);
        // Values are right-aligned in the shared value width, so numbers line up at their ends.
        row.Value = ChartText{QRectF(x + grid.Swatch + LegendSwatchGap, y, fitting.ValueWidth, grid.RowHeight),
                              std::move(item.Value), Qt::AlignRight | Qt::AlignVCenter};
        row.Label = ChartText{QRectF(row.Value.Rect.right() + LegendValueLabelGap, y, fitting.LabelWidth,
                                     grid.RowHeight),
                              std::move(item.Label), Qt::AlignLeft | Qt::AlignVCenter};
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

// Either part may be absent. With both counts zero the result is empty, and LayoutLegend adds no
// note line.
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
    const LegendGrid grid = GridFor(metrics, room, maxHeight);
    if (grid.MaxLines < 1)
        return legend;
    // Bars outside the window, counted from the series size.
    const std::size_t outOfView = bars.size() - window.Size();
    LegendItems fitting = FittingItems(bars, window, outOfView, grid, metrics, separators);
    const std::size_t count = fitting.Items.size();

    // Bars of the window that did not fit are reported as more in view.
    const QString note = LegendNote(window.Size() - count, outOfView, separators);
    const double width = grid.ItemWidth(fitting.ValueWidth, fitting.LabelWidth);
    // There are never more columns than items. With no items one column is assumed, which yields
    // zero item lines.
    const std::size_t columns = count == 0 ? 1 : std::min(grid.ColumnsFor(width), count);
    // Ceiling division: 5 items in 2 columns take 3 lines.
    const std::size_t itemLines = (count + columns - 1) / columns;
    const std::size_t lines = itemLines + (note.isEmpty() ? 0 : 1);
    const double contentWidth = count == 0 ? 0.0
                                           : static_cast<double>(columns) * width
                                                 + static_cast<double>(columns - 1) * LegendColumnGap;
    const double noteWidth = note.isEmpty() ? 0.0 : TextWidth(metrics, note);

    // As wide as the items or the note, whichever is wider, plus padding, but never wider than the
    // room.
    const double boxWidth = std::min(room.width(), std::max(contentWidth, noteWidth) + 2 * LegendPad);
    const double boxHeight = static_cast<double>(lines) * grid.RowHeight + 2 * LegendPad;
    // Centred horizontally in the room, rounded, and resting on the room's bottom edge.
    legend.Box = QRectF(std::round(room.center().x() - boxWidth / 2), room.bottom() - boxHeight, boxWidth, boxHeight);

    // The item block is centred inside the box when the note makes the box wider than the items.
    const double contentLeft = legend.Box.left() + LegendPad
                             + std::max(0.0, std::floor((boxWidth - 2 * LegendPad - contentWidth) / 2));
    const double contentTop = legend.Box.top() + LegendPad;
    legend.Rows = PlaceRows(bars, std::move(fitting), columns, width, QPointF(contentLeft, contentTop), grid);
    if (!note.isEmpty()) {
        // The note takes the line after the last item row and spans the box's full inner width.
        const double y = contentTop + static_cast<double>(itemLines) * grid.RowHeight;
        legend.Note = ChartText{QRectF(legend.Box.left() + LegendPad, y, boxWidth - 2 * LegendPad, grid.RowHeight),
                                note, Qt::AlignLeft | Qt::AlignVCenter};
    }
    return legend;
}
