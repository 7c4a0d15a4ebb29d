#pragma once
// The result chart: a three-dimensional bar chart painted with QPainter.
// Both pages use this one widget; ChartSettings make the difference.

#include "core/number_text.h"
#include "ui/chart/chart_bar.h"
#include "ui/chart/chart_layout.h"
#include "ui/chart/chart_settings.h"

#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

class BarChart : public QWidget {
    Q_OBJECT

public:
    BarChart(ChartSettings settings, NumberSeparators separators, QWidget* parent = nullptr);

    // Appends a bar at the next position; AutomaticColor means the palette
    // colour of that position. The new bar comes into view: the chart goes
    // back to showing the newest bars, and a zoomed view slides over to it.
    void AddBar(double value, const QString& label, QRgb color = AutomaticColor);
    // Removes every bar and undoes any zoom and panning; on an empty chart, nothing.
    void ClearBars();

    // Pans by whole bars, negative towards the oldest; a zoomed view pans
    // within the bars, an unzoomed one only when not all bars fit.
    void PanBars(long steps);

    const std::vector<ChartBar>& Bars() const { return m_series.Bars(); }
    const BarSeries& Series() const { return m_series; }
    const ChartSettings& Settings() const { return m_settings; }
    const ChartFonts& Fonts() const { return m_fonts; }
    bool IsZoomed() const { return m_zoom.View.has_value(); }
    ChartView View() const;

    // What a paint at the current size draws.
    ChartLayout CurrentLayout() const;

    // What a screen reader reads: the number of bars and the ones in view.
    QString Description() const;
    // The bar chosen from the keyboard while the chart has the focus: Left
    // and Right step through the bars, Home and End go to the ends, and the
    // chosen bar pans into view. Empty while none is chosen.
    std::optional<std::size_t> ChosenBar() const;
    // What a screen reader says of the chosen bar; empty without one.
    QString ChosenBarText() const;

    // The right-click menu's two commands; with no bars there is nothing to copy.
    void CopyImage();
    void CopyData();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A bar was chosen from the keyboard; `spoken` is what a screen reader says of it.
    void BarChosen(const QString& spoken);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PanBars(double steps, const ChartLayout& layout);
    void ViewChanged();
    void ChooseBar(std::size_t bar);

    ChartSettings m_settings;
    NumberSeparators m_separators;
    ChartFonts m_fonts;
    BarSeries m_series;
    PanState m_pan;
    ZoomState m_zoom;
    double m_wheelRest = 0; // a wheel's or touchpad's turn short of a whole bar
    std::optional<QPoint> m_dragStart; // a zoom rectangle being dragged out
    QPoint m_dragEnd;
    std::optional<double> m_thumbGrab; // the scroll thumb held, this far right of its left edge
    std::optional<std::size_t> m_chosen; // the bar chosen from the keyboard
};

// The pages' two operations.
void AddChartBar(BarChart& chart, double value, const QString& label);
void ClearChartBars(BarChart& chart);
