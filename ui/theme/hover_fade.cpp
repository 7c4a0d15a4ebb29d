#include "ui/theme/hover_fade.h"

HoverFade::HoverFade(qreal restLevel, int durationMs, std::function<void()> changed, QObject* parent)
    : QObject(parent), m_rest(restLevel), m_level(restLevel), m_changed(std::move(changed)),
      m_animation(this, QByteArrayLiteral("level"))
{
    m_animation.setStartValue(m_rest);
    m_animation.setEndValue(qreal(1));
    m_animation.setDuration(durationMs);
}

void HoverFade::SetLevel(qreal level)
{
    if (level == m_level)
        return;
    m_level = level;
    if (m_changed)
        m_changed();
}

void HoverFade::SetHovered(bool hovered)
{
    const auto direction = hovered ? QAbstractAnimation::Forward : QAbstractAnimation::Backward;
    // A running fade keeps its place on the time line and only turns round.
    if (m_animation.state() == QAbstractAnimation::Running) {
        m_animation.setDirection(direction);
        return;
    }
    if (hovered ? m_level >= 1 : m_level <= m_rest)
        return;
    m_animation.setDirection(direction);
    m_animation.start(); // from the end the direction starts at
}
