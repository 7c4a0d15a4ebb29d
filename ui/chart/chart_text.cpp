#include "ui/chart/chart_text.h"

#include <cmath>

QFont ChartFont(const QString& family, double size)
{
    QFont font(family);
    font.setPointSizeF(size * 72.0 / 96.0);
    return font;
}

ChartFonts MakeChartFonts(const ChartSettings& settings, const QString& family)
{
    const double titleSize = settings.ValueAxisTitleFontSize > 0 ? settings.ValueAxisTitleFontSize
                                                                 : settings.ValueLabelFontSize;
    return ChartFonts{ChartFont(family, settings.ValueLabelFontSize), ChartFont(family, titleSize),
                      ChartFont(family, settings.BarLabelFontSize), ChartFont(family, settings.MarkFontSize),
                      ChartFont(family, settings.LegendFontSize)};
}

QString ValueText(double value, const NumberSeparators& separators)
{
    return QString::fromStdString(FormatValueText(value, separators.Decimal, separators.Group));
}

QString BarTipText(const QString& label, double value, const NumberSeparators& separators)
{
    const QString number = ValueText(value, separators);
    qsizetype end = label.size();
    while (end > 0 && label[end - 1].isSpace())
        --end;
    if (end == 0)
        return number;
    return label.left(end) + QStringLiteral(": ") + number;
}

double TextWidth(const QFontMetricsF& metrics, const QString& text)
{
    return std::ceil(metrics.horizontalAdvance(text));
}

double LineHeight(const QFontMetricsF& metrics)
{
    return std::ceil(metrics.height());
}

// Most texts fit, so they are measured once and only cut when they do not.
std::pair<QString, double> Fitted(const QFontMetricsF& metrics, const QString& text, double room)
{
    const double width = TextWidth(metrics, text);
    if (width <= room)
        return {text, width};
    QString cut = metrics.elidedText(text, Qt::ElideRight, room);
    double cutWidth = TextWidth(metrics, cut);
    // Qt measures unrounded widths, so its cut, or the whole text that it
    // left as it was, may round up past the room: then a letter more goes,
    // down to one letter and the ellipsis.
    qsizetype kept = cut.endsWith(Ellipsis) ? cut.size() - 1 : cut == text ? text.size() : 0;
    while (cutWidth > room && --kept > 0) {
        if (text[kept - 1].isHighSurrogate())
            continue;
        cut = text.left(kept) + Ellipsis;
        cutWidth = TextWidth(metrics, cut);
    }
    return {std::move(cut), cutWidth};
}
