#pragma once
// The window's labels: white text from the left edge, vertically centred,
// wrapped at words, and cut with an ellipsis when it still does not fit.
// A clickable label reports a press and release over itself.

#include "ui/window/click_tracker.h"

#include <QLabel>

class CalcLabel : public QLabel {
    Q_OBJECT
public:
    CalcLabel(const QString& text, int fontPixels, QWidget* parent);
    void SetClickable(bool clickable);
    bool IsClickable() const { return m_clickable; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_clickable = false;
    ClickTracker m_click;
};

// The lines to draw for `text` in a box of `width` x `height`: wrapped at
// words, as many as fit (at least one), the last one elided if text remains.
QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics, qreal width, qreal height);
