#pragma once
// A clickable brand picture. The picture is fitted into the box only when it
// is at least as wide or as tall as the box; otherwise it keeps its size. It
// is centred and sampled nearest-neighbour. A click anywhere in the box
// counts, also where no picture is drawn or when the picture is missing.

#include "ui/window/click_tracker.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

// Where the picture lands in a box of `box` size (box coordinates).
QRect BrandImageRect(QSize box, QSize picture);

class BrandImage : public QWidget {
    Q_OBJECT
public:
    BrandImage(const QPixmap& picture, QWidget* parent);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    ClickTracker m_click;
};
