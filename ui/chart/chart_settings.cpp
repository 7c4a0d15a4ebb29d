#include "ui/chart/chart_settings.h"

ChartSettings Chart1Settings()
{
    ChartSettings settings;
    settings.AccessibleName = QStringLiteral("Chart: Gb per 1 Hour");
    settings.ValueAxisTitle = QStringLiteral("Gb per 1 Hour");
    settings.ValueAxisTitleFontSize = 10.92771053314209;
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
