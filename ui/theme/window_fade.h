#pragma once
// A window's opacity stepped from one level to another: the drop-down's
// fade in and out. It moves one step per tick, however late a tick comes, so
// a busy first show (fonts, layout) delays the fade but never swallows it
// into a single jump.

#include <QObject>
#include <QTimer>

class QWidget;

namespace Theme {

// The level after `step` of `steps` on the way from `from` to `to`.
qreal FadeLevel(int step, int steps, qreal from, qreal to);

class WindowFade : public QObject {
    Q_OBJECT
public:
    // Fades `window` (a top-level), which owns the fade.
    explicit WindowFade(QWidget* window);

    // Sets `from` at once and reaches `to` after the theme's fade time.
    void Start(qreal from, qreal to);
    void Stop();
    qreal Level() const { return m_level; }
    bool Running() const { return m_timer.isActive(); }

signals:
    // Each level as it is set; the tests follow a fade through it.
    void LevelChanged(qreal level);
    void Finished();

private:
    void Step();
    void Apply(qreal level, bool last);

    QWidget* m_window;
    QTimer m_timer;
    qreal m_from = 0;
    qreal m_to = 0;
    qreal m_level = 1;
    int m_step = 0;
};

} // namespace Theme
