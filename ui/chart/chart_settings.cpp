#include "ui/chart/chart_settings.h"

namespace {

// The value-axis title's text size as the chart's design stores it:
// 10.927711 pixels as a single-precision number, a shade under the axis
// numbers' 11. The title is drawn at that
// single widened to double (10.92771053314209), so it is written as the
// single it is, not as a rounded double.
constexpr double AxisTitleFontPixels = static_cast<double>(10.927711f);

} // namespace

ChartSettings Chart1Settings()
{
    ChartSettings settings;
    settings.AccessibleName = QStringLiteral("Chart: Gb per 1 Hour");
    settings.ValueAxisTitle = QStringLiteral("Gb per 1 Hour");
    settings.ValueAxisTitleFontSize = AxisTitleFontPixels;
    settings.ValueAxisTitleSize = 24;
    settings.ValueAxisLineVisible = false;
    settings.TickLength = 5;
    settings.ValueLabelMargins = {7, 6, 8, 0};
    settings.DataValueHeader = QStringLiteral("Gb per 1 Hour");
    return settings;
}

ChartSettings Chart2Settings()
{
    ChartSettings settings;
    settings.AccessibleName = QStringLiteral("Chart: hours");
    settings.DataValueHeader = QStringLiteral("Hours");
    return settings;
}
