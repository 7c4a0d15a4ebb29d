#include "ui/theme/focus_glow.h"

#include "ui/theme/qt_internals.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace Theme {

namespace {

class FocusGlowSwitch : public QObject {
public:
    FocusGlowSwitch(QGraphicsEffect* effect, QWidget* owner)
        : QObject(effect), m_effect(effect), m_owner(owner)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_effect->setEnabled(true);
        } else if (event->type() == QEvent::FocusOut) {
            // A popup (the drop-down, a context menu) borrows the focus
            // only while it is open: the control stays the one the user
            // works in.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !QtInternals::OwnsActivePopup(*m_owner))
                m_effect->setEnabled(false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QGraphicsEffect* m_effect;
    QWidget* m_owner;
};

} // namespace

FocusGlowEffect::FocusGlowEffect(qreal cornerRadius, QObject* parent)
    : QGraphicsEffect(parent), m_cornerRadius(cornerRadius)
{
}

QRectF FocusGlowEffect::boundingRectFor(const QRectF& rect) const
{
    const int reach = GlowReach(FocusGlowSoftness);
    return rect.adjusted(-reach, -reach, reach, reach);
}

void FocusGlowEffect::draw(QPainter* painter)
{
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const QSize size = source.size().toSize();
    if (size != m_glowFor) {
        m_glow = GlowImage(size, m_cornerRadius, FocusGlow, FocusGlowSoftness, FocusGlowOpacity, GlowSide::Outside);
        m_glowFor = size;
    }
    const int reach = GlowReach(FocusGlowSoftness);
    painter->drawImage(source.topLeft() - QPointF(reach, reach), m_glow);
    drawSource(painter);
}

FocusGlowEffect* AttachFocusGlow(QWidget* owner, QWidget* focusSource, qreal cornerRadius)
{
    auto* effect = new FocusGlowEffect(cornerRadius, owner);
    effect->setEnabled(focusSource->hasFocus());
    owner->setGraphicsEffect(effect);
    focusSource->installEventFilter(new FocusGlowSwitch(effect, owner));
    return effect;
}

} // namespace Theme
