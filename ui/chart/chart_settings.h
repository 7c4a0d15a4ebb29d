#pragma once
// Everything that sets the two result charts apart, as data: both are one
// BarChart class fed a different ChartSettings.

#include <QRgb>
#include <QSize>
#include <QString>

#include <optional>

// Space around a value-axis number, in per cent of that number's font size.
struct TextMargins {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// Text sizes are given in pixels at 96 dots per inch, the unit the window's
// design uses throughout; ChartFont() turns them into Qt points.
struct ChartSettings {
    QString AccessibleName = QStringLiteral("Chart");
    // The size the window's design gives the chart, and so the size the
    // chart asks its layout for; empty: no preferred size.
    QSize DesignSize;

    QRgb Background = 0xFF151414;

    // The three-dimensional frame.
    double DepthPercent = 15;
    QRgb LeftWall = 0xFFFFFFFF;
    QRgb BottomWall = 0xFFFFFFFF;
    std::optional<QRgb> BackWall; // empty: transparent, the background shows
    // Two white walls meet in a white corner; a quiet edge keeps them apart.
    QRgb WallEdge = 0xFFBDBABA;
    QRgb WallGrid = 0xFFDCDADA;
    QRgb BackGrid = 0xFF302D2D;

    // Bars: a share of each bar's slot, faces away from the viewer darker.
    // Fronts never get narrower than MinBarFront pixels: when the bars
    // would, the chart shows the newest that fit and pans to the others.
    double BarWidthPercent = 70;
    double MinBarFront = 8;
    int SideDarkness = 150; // QColor::darker() factors
    int TopDarkness = 122;
    int SwatchOutlineDarkness = 140; // a legend swatch's outline against its fill

    // Value axis.
    QString ValueAxisTitle; // empty: no title and no room kept for one
    double ValueAxisTitleFontSize = 0;
    int ValueAxisTitleSize = 0; // pixels of width reserved for the title
    QRgb ValueAxisTitleColor = 0xFFF7F7F7;
    bool ValueAxisLineVisible = true;
    QRgb ValueAxisLineColor = 0xFFFFFFFF;
    int TickLength = 4;
    TextMargins ValueLabelMargins;
    QRgb ValueLabelColor = 0xFFFFFFFF;
    double ValueLabelFontSize = 11;

    // Bar labels under the bars.
    QRgb BarLabelColor = 0xFFFBFBFB;
    double BarLabelFontSize = 11;

    // The box over each bar.
    QRgb MarkBackground = 0xFFFFFFFF;
    QRgb MarkFrame = 0xFFC9C6C6;
    QRgb MarkTextColor = 0xFF000000;
    QRgb MarkConnector = 0xFFFFFFFF;
    int MarkGap = 20; // pixels between a bar's top and its box
    double MarkFontSize = 11;

    // Legend below the plot.
    QRgb LegendBackground = 0xFFFFFFFF;
    QRgb LegendFrame = 0xFFC9C6C6;
    QRgb LegendTextColor = 0xFF2C2323;
    double LegendFontSize = 11;
    double LegendMaxHeightPercent = 32; // of the chart's height

    // Panning: bars per notch of a mouse wheel.
    int BarsPerWheelNotch = 3;

    // The header line of the bars copied as text: the column of the labels
    // and the column of the values, tab-separated.
    QString DataLabelHeader = QStringLiteral("Format");
    QString DataValueHeader;

    // Rectangle zoom with the left mouse button.
    QRgb ZoomPen = 0xFFFFFFFF;
    int ZoomThreshold = 16; // a drag this short either way does nothing
};

// "Storage/Time": data rates in GB per hour, with a value-axis title.
ChartSettings Chart1Settings();
// "Time/Storage": hours of recording, no axis title, axis line drawn.
ChartSettings Chart2Settings();
