#include "ui/window/calc_button.h"

#include "ui/theme/focus_glow.h"
#include "ui/theme/hover_fade.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_font.h"
#include "ui/theme/theme_paint.h"

#include <QKeyEvent>
#include <QPainter>

CalcButton::CalcButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_hover(AttachButtonHover(this))
{
    Theme::SetFontPixels(*this);
    Theme::AttachFocusGlow(this, this, Theme::ButtonRadius);
}

qreal CalcButton::HoverOpacity() const
{
    return m_hover->Level();
}

namespace {

// Return and keypad Enter, with no modifier but the keypad's own: any other
// makes the key somebody else's shortcut.
bool IsPlainReturn(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Hands Return and Enter to `handle` as Space, so that the button shows the
// press while the key is down and clicks on its release, held keys
// included, exactly as for Space. Other keys pass unchanged.
template <class Handler>
void ReturnAsSpace(QKeyEvent* event, Handler handle)
{
    if (!IsPlainReturn(*event))
        return handle(event);
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event->isAutoRepeat());
    handle(&space);
    event->setAccepted(space.isAccepted());
}

} // namespace

void CalcButton::keyPressEvent(QKeyEvent* event)
{
    ReturnAsSpace(event, [this](QKeyEvent* key) { QPushButton::keyPressEvent(key); });
}

void CalcButton::keyReleaseEvent(QKeyEvent* event)
{
    ReturnAsSpace(event, [this](QKeyEvent* key) { QPushButton::keyReleaseEvent(key); });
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
