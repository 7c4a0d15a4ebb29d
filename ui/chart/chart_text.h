#pragma once
// The texts of a result chart: its fonts, the value text, and measuring
// texts the way every layout step does, so all of them round alike.

#include "core/number_text.h"
#include "ui/chart/chart_settings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include <utility>

struct ChartFonts {
    QFont ValueLabels;
    QFont Title;
    QFont BarLabels;
    QFont Marks;
    QFont Legend;
};

// A font of the given family at a size in 96-dpi pixels.
QFont ChartFont(const QString& family, double size);
ChartFonts MakeChartFonts(const ChartSettings& settings, const QString& family);

// "#,##0.###" with the user's separators.
QString ValueText(double value, const NumberSeparators& separators);

// What hovering a bar shows: "DVCPRO HD: 46.32", or the value alone when
// the bar has no label. Labels may end in a blank, which the colon follows
// directly.
QString BarTipText(const QString& label, double value, const NumberSeparators& separators);

struct ChartText {
    QRectF Rect;
    QString Text;
    Qt::Alignment Align = Qt::AlignCenter;
};

double TextWidth(const QFontMetricsF& metrics, const QString& text);
double LineHeight(const QFontMetricsF& metrics);
inline constexpr QChar Ellipsis{0x2026};

// A text cut with an ellipsis to at most `room` pixels, with its width; where
// not even one letter and the ellipsis fit, what Qt makes of it (the ellipsis
// alone, or nothing), which may be wider than the room.
std::pair<QString, double> Fitted(const QFontMetricsF& metrics, const QString& text, double room);
