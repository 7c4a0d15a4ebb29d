#pragma once
// A click as the link components count it: the primary button pressed and
// released over the same widget.

#include <QMouseEvent>
#include <QWidget>

class ClickTracker {
public:
    void Press(const QMouseEvent* event) { m_pressed = event->button() == Qt::LeftButton; }

    // True when this release completes a click on `widget`.
    bool Release(const QMouseEvent* event, const QWidget& widget)
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
                        && widget.rect().contains(event->position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};
