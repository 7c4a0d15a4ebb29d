#include "ui/window/calc_button.h"

#include "ui/theme/focus_glow.h"
#include "ui/theme/hover_fade.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QKeyEvent>
#include <QPainter>

CalcButton::CalcButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent),
      m_hover(new HoverFade(Theme::ButtonHoverRestOpacity, Theme::ButtonHoverFadeMs, [this] { update(); }, this))
{
    QFont f = font();
    f.setPixelSize(Theme::DefaultFontPixels);
    setFont(f);
    // The hover layer follows "over and not pressed": a press fades it out
    // even with the pointer still over the button, a release brings it back.
    connect(this, &QAbstractButton::pressed, this, &CalcButton::UpdateHover);
    connect(this, &QAbstractButton::released, this, &CalcButton::UpdateHover);
    Theme::AttachFocusGlow(this, this, Theme::ButtonRadius);
}

qreal CalcButton::HoverOpacity() const
{
    return m_hover->Level();
}

void CalcButton::UpdateHover()
{
    m_hover->SetHovered(underMouse() && !isDown());
}

void CalcButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    UpdateHover();
}

void CalcButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    UpdateHover();
}

void CalcButton::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier; any other modifier makes
    // the key someone else's shortcut.
    if (!returnKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QPushButton::keyPressEvent(event);
    // Held down, the key presses once, as Space does.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

void CalcButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Theme::PaintButtonFace(p, rect(), {m_hover->Level(), isDown()});
    p.setPen(Theme::ButtonCaption);
    p.setFont(font());
    const QRect captionRect = rect().marginsRemoved(Theme::ButtonCaptionMargins);
    p.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(text(), Qt::ElideRight, captionRect.width()));
}
