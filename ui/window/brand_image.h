#pragma once
// A clickable brand picture. The picture is fitted into the box only when it
// is at least as wide or as tall as the box; otherwise it keeps its size. It
// is centred and sampled nearest-neighbour. A click anywhere in the box
// counts, also where no picture is drawn or when the picture is missing.
//
// On a high-density screen the picture drawn for a larger scale is used, so
// that it stays sharp: the same size and place in device-independent pixels,
// more device pixels. Each picture is decoded when it is first painted.

#include "ui/window/click_tracker.h"

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// Where the picture lands in a box of `box` size (box coordinates).
QRect BrandImageRect(QSize box, QSize picture);

// Which of the scales that the pictures are drawn at serves a screen of
// `devicePixelRatio`: the smallest that is at least as large, so that a
// picture is only ever scaled down; beyond the largest, the largest.
int PictureScale(double devicePixelRatio);

// The file of `picture` drawn for `scale`: "a/b.png" at 2 is "a/b@2x.png".
QString ScaledPictureFile(const QString& picture, int scale);

// The window icon in every size the application icon is drawn in, so that the
// desktop picks the size it shows instead of scaling one.
QIcon BrandWindowIcon();

class BrandImage : public QWidget {
    Q_OBJECT
public:
    // `picture` names the plain (scale 1) file.
    BrandImage(QString picture, QWidget* parent);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& PictureFor(double devicePixelRatio);

    QString m_file;
    QPixmap m_picture;
    int m_scale = 0; // of m_picture; 0 before it is first decoded
    ClickTracker m_click;
};
