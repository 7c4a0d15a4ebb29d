#pragma once
// The drop-down's vertical scroll bar in the theme's red: a black track, and
// arrow buttons and a thumb that each get a ring fading in under the
// pointer. The style draws it; the rings' fades live on the bar they light.

#include <QObject>
#include <QStyle>

#include <array>

class HoverFade;
class QPainter;
class QScrollBar;
class QStyleOptionSlider;

namespace Theme {

// The hover rings of one bar's three parts, owned by the bar. They follow
// the bar's own events: the part under the pointer lights, or while a part
// is held pressed, that part, wherever the pointer goes on the bar. The
// style only paints their levels.
class ScrollBarRings : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<QStyle::SubControl, 3> Parts{QStyle::SC_ScrollBarSubLine,
                                                             QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider};

    explicit ScrollBarRings(QScrollBar* bar);
    // The one on `bar`, if the style has given it rings.
    static ScrollBarRings* Of(const QWidget* bar);

    qreal Level(std::size_t part) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fades in the ring of the part that the pointer is over or holds
    // pressed (one of Parts, or none) and out the others.
    void Follow();
    void Light(QStyle::SubControl part);

    QScrollBar* m_bar;
    std::array<HoverFade*, 3> m_rings{};
    QStyle::SubControl m_hovered = QStyle::SC_None;
    QStyle::SubControl m_pressed = QStyle::SC_None;
};

// The whole bar: `style` places the parts, `rings` (may be null) lights them.
void PaintScrollBar(QPainter& painter, const QStyleOptionSlider& option, const QStyle& style, const QWidget* bar,
                    const ScrollBarRings* rings);

} // namespace Theme
