#pragma once
// Painting a laid-out chart: each function draws one part of the layout
// value, in the order the parts overlap.

#include "ui/chart/chart_layout.h"
#include "ui/chart/chart_settings.h"
#include "ui/chart/chart_text.h"

#include <QRect>
#include <QRectF>

class QPainter;

// Draws a laid-out chart; the zoom outline is not part of it.
void PaintChart(QPainter& painter, const ChartLayout& layout, const ChartSettings& settings,
                const ChartFonts& fonts);

// The keyboard focus around `mark` (see FocusMark), drawn over a painted chart.
void PaintFocusMark(QPainter& painter, const QRectF& mark);

// The rectangle being dragged out to zoom, drawn over a painted chart.
void PaintZoomOutline(QPainter& painter, const QRect& outline, const ChartSettings& settings);
