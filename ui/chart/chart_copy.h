#pragma once
// What the chart puts into the clipboard: its bars as tab-separated text for
// a spreadsheet or a mail, and its picture as PNG.

#include "core/number_text.h"
#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_settings.h"

#include <QImage>
#include <QString>

class QMimeData;

// A header line, then one line per bar in bar order: the label as the chart
// shows it, a tab, the value text without thousands separators (they would
// split or misread the number in a spreadsheet). Every line ends in "\n".
QString ChartDataText(const BarSeries& series, const ChartSettings& settings, const NumberSeparators& separators);

// Clipboard contents: UTF-8 text/plain, or image/png (and Qt's own image
// type, for programs that ask for another picture format).
QMimeData* TextMimeData(const QString& text);
QMimeData* ImageMimeData(const QImage& image);
