#include "ui/window/align_layout.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace {

constexpr AlignKind PlacementOrder[] = {
    AlignKind::MostTop, AlignKind::MostBottom, AlignKind::MostLeft, AlignKind::MostRight,
    AlignKind::Top,     AlignKind::Bottom,     AlignKind::Left,     AlignKind::Right,
    AlignKind::Client,  AlignKind::Center,     AlignKind::AsDesigned};

// Order within one kind: the child nearest its edge first. Ties: tree order
// for Top and Left; the later child nearer the edge for Bottom and Right.
std::vector<std::size_t> OrderWithinKind(AlignKind kind, const std::vector<AlignChild>& children)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].Kind == kind)
            order.push_back(i);
    auto key = [&](std::size_t i) {
        const QRect& r = children[i].Stored;
        switch (kind) {
        case AlignKind::MostTop: case AlignKind::Top: return r.y();
        case AlignKind::MostLeft: case AlignKind::Left: return r.x();
        case AlignKind::MostBottom: case AlignKind::Bottom: return -(r.y() + r.height());
        case AlignKind::MostRight: case AlignKind::Right: return -(r.x() + r.width());
        default: return 0;
        }
    };
    const bool laterFirst = kind == AlignKind::MostBottom || kind == AlignKind::Bottom
                         || kind == AlignKind::MostRight || kind == AlignKind::Right;
    if (laterFirst)
        std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

} // namespace

std::vector<QRect> AlignChildren(const QRect& area, const std::vector<AlignChild>& children)
{
    std::vector<QRect> placed(children.size());
    // The working rectangle as edges, so that it may shrink past empty.
    int left = area.x(), top = area.y(), right = area.x() + area.width(), bottom = area.y() + area.height();

    for (AlignKind kind : PlacementOrder) {
        for (std::size_t i : OrderWithinKind(kind, children)) {
            const AlignChild& c = children[i];
            const AlignMargins& m = c.Margins;
            const int w = c.Stored.width(), h = c.Stored.height();
            QRect& r = placed[i];
            switch (kind) {
            case AlignKind::MostTop: case AlignKind::Top:
                r = QRect(left + m.Left, top + m.Top, right - left - m.Left - m.Right, h);
                top += h + m.Top + m.Bottom;
                break;
            case AlignKind::MostBottom: case AlignKind::Bottom:
                r = QRect(left + m.Left, bottom - m.Bottom - h, right - left - m.Left - m.Right, h);
                bottom -= h + m.Top + m.Bottom;
                break;
            case AlignKind::MostLeft: case AlignKind::Left:
                r = QRect(left + m.Left, top + m.Top, w, bottom - top - m.Top - m.Bottom);
                left += w + m.Left + m.Right;
                break;
            case AlignKind::MostRight: case AlignKind::Right:
                r = QRect(right - m.Right - w, top + m.Top, w, bottom - top - m.Top - m.Bottom);
                right -= w + m.Left + m.Right;
                break;
            case AlignKind::Client:
                r = QRect(left + m.Left, top + m.Top, right - left - m.Left - m.Right,
                          bottom - top - m.Top - m.Bottom);
                break;
            case AlignKind::Center:
                // Integer division truncates toward zero, also when the child
                // is larger than the room and the offset turns negative.
                r = QRect(left + (right - left - w) / 2, top + (bottom - top - h) / 2, w, h);
                break;
            case AlignKind::AsDesigned:
                r = c.Stored.translated(area.topLeft());
                break;
            }
        }
    }
    return placed;
}

AlignLayout::AlignLayout(QWidget* container, QSize designSize)
    : QLayout(container), m_designSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // No minimum size: a window narrower than its content cuts the controls.
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout()
{
    for (Entry& e : m_entries)
        delete e.Item;
}

void AlignLayout::AddWidget(QWidget* widget, AlignKind kind, const QRect& stored, AlignMargins margins)
{
    addChildWidget(widget);
    widget->setGeometry(stored);
    m_entries.push_back({new QWidgetItem(widget), {kind, stored, margins}});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item)
{
    m_entries.push_back({item, {AlignKind::AsDesigned, item->geometry(), {}}});
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[static_cast<std::size_t>(index)].Item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_entries[static_cast<std::size_t>(index)].Item;
    m_entries.erase(m_entries.begin() + index);
    return item;
}

int AlignLayout::count() const
{
    return static_cast<int>(m_entries.size());
}

QSize AlignLayout::sizeHint() const
{
    return m_designSize;
}

QSize AlignLayout::minimumSize() const
{
    return {0, 0};
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    std::vector<AlignChild> shown;
    std::vector<QLayoutItem*> items;
    for (const Entry& e : m_entries) {
        const QWidget* w = e.Item->widget();
        if (w && w->isHidden())
            continue;
        shown.push_back(e.Child);
        items.push_back(e.Item);
    }
    const std::vector<QRect> placed = AlignChildren(rect, shown);
    // Straight to the widget: QWidgetItem would bend the rectangle to the
    // widget's size limits, and a docked child must take exactly its place.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (QWidget* w = items[i]->widget())
            w->setGeometry(placed[i]);
        else
            items[i]->setGeometry(placed[i]);
    }
}
