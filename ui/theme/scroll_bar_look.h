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

// The hover rings of one bar's three parts, owned by the bar.
class ScrollBarRings : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<QStyle::SubControl, 3> Parts{QStyle::SC_ScrollBarSubLine,
                                                             QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider};

    explicit ScrollBarRings(QScrollBar* bar);
    // The one on `bar`, if the style has given it rings.
    static ScrollBarRings* Of(const QWidget* bar);

    // Fades in the ring of `hovered` (one of Parts, or none) and out the others.
    void Follow(QStyle::SubControl hovered);
    qreal Level(std::size_t part) const;

protected:
    // A closed drop-down has no pointer over its bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<HoverFade*, 3> m_rings{};
};

// The whole bar: `style` places the parts, `rings` (may be null) lights them.
void PaintScrollBar(QPainter& painter, const QStyleOptionSlider& option, const QStyle& style, const QWidget* bar,
                    const ScrollBarRings* rings);

} // namespace Theme
