#include "ui/theme/hover_fade.h"

#include "ui/theme/theme.h"

#include <QAbstractButton>
#include <QEvent>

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

namespace {

// Turns the fade on entering and leaving the button: Qt marks the button as
// under the pointer before it sends either event.
class ButtonHover : public QObject {
public:
    ButtonHover(QAbstractButton* button, HoverFade* fade)
        : QObject(fade), m_button(button), m_fade(fade)
    {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::pressed, this, &ButtonHover::Update);
        connect(button, &QAbstractButton::released, this, &ButtonHover::Update);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
            Update();
        return QObject::eventFilter(watched, event);
    }

private:
    void Update() { m_fade->SetHovered(m_button->underMouse() && !m_button->isDown()); }

    QAbstractButton* m_button;
    HoverFade* m_fade;
};

} // namespace

HoverFade* AttachButtonHover(QAbstractButton* button)
{
    auto* fade = new HoverFade(Theme::ButtonHoverRestOpacity, Theme::ButtonHoverFadeMs, [button] { button->update(); },
                               button);
    new ButtonHover(button, fade);
    return fade;
}
