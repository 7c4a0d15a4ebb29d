#include "ui/theme/window_fade.h"

#include "ui/platform/platform.h"
#include "ui/theme/theme.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace Theme {

qreal FadeLevel(int step, int steps, qreal from, qreal to)
{
    if (steps <= 0 || step >= steps)
        return to;
    return from + (to - from) * step / steps;
}

WindowFade::WindowFade(QWidget* window)
    : QObject(window), m_window(window)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(DropDownFadeMs / DropDownFadeSteps);
    connect(&m_timer, &QTimer::timeout, this, &WindowFade::Step);
}

void WindowFade::Start(qreal from, qreal to)
{
    m_from = from;
    m_to = to;
    m_step = 0;
    // Called while the window shows or hides, where no events may run: the
    // first level reaches the window system with the window's own map.
    Apply(from, false);
    m_timer.start();
}

void WindowFade::Stop()
{
    m_timer.stop();
}

void WindowFade::Step()
{
    ++m_step;
    const bool last = m_step >= DropDownFadeSteps;
    if (last)
        m_timer.stop();
    // The level's listeners and the flush below run other code, which may
    // delete the faded window and this fade with it (a click that opens the
    // list again during the last step).
    const QPointer<WindowFade> alive(this);
    Apply(FadeLevel(m_step, DropDownFadeSteps, m_from, m_to), last);
    // X11 keeps a step in its send buffer until something else flushes it,
    // which while nothing repaints can be the end of the fade or later: a
    // fade that nobody sees. The flush runs pending events, which may have
    // started this fade again.
    if (alive && Platform::ShowsWindowOpacity())
        QGuiApplication::sync();
    if (alive && last && !m_timer.isActive())
        emit Finished();
}

void WindowFade::Apply(qreal level, bool last)
{
    m_level = level;
    // Platforms that show no windows (tests, screenshots) keep no opacity and
    // warn each time one is set: there only the end of a fade is set.
    if (last || Platform::ShowsWindowOpacity())
        m_window->setWindowOpacity(level);
    emit LevelChanged(level);
}

} // namespace Theme
