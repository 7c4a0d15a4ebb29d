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

namespace {

// Return and keypad Enter, with no modifier but the keypad's own: any other
// makes the key somebody else's shortcut.
bool IsPlainReturn(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The same key event, as Space: the button then shows the press while the
// key is down and clicks on its release, held keys included, as for Space.
QKeyEvent AsSpace(const QKeyEvent& event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event.isAutoRepeat());
}

} // namespace

void CalcButton::keyPressEvent(QKeyEvent* event)
{
    if (!IsPlainReturn(*event))
        return QPushButton::keyPressEvent(event);
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void CalcButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!IsPlainReturn(*event))
        return QPushButton::keyReleaseEvent(event);
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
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
