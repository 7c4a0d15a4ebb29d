#include "ui/window/tab_control.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"
#include "ui/window/tab_accessible.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QShortcut>
#include <QStackedWidget>

#include <algorithm>

TabControlGeometry LayoutTabControl(QSize size)
{
    const QRect inset = QRect(QPoint(0, 0), size).adjusted(Theme::TabControlInset, Theme::TabControlInset,
                                                           -Theme::TabControlInset, -Theme::TabControlInset);
    const QRect strip(inset.x(), inset.y(), inset.width(), Theme::TabStripHeight);
    const QRect page(inset.x(), inset.y() + Theme::TabStripHeight, inset.width(),
                     inset.height() - Theme::TabStripHeight);
    return {strip, page};
}

int TabWidth(int stripWidth, int index, int count)
{
    // Cumulative splitting: the rounding falls on the later tabs.
    return stripWidth * (index + 1) / count - stripWidth * index / count;
}

QRect TabShapeRect(const QRect& box, bool selected)
{
    // Negative margins grow the rectangle.
    return box.marginsRemoved(selected ? Theme::TabSelectedMargins : Theme::TabMargins);
}

namespace {

// The keys that switch to the previous page.
QList<QKeySequence> PreviousPageKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::PreviousChild);
    // Under X11, Ctrl+Shift+Tab arrives as Backtab with Ctrl, the Shift
    // already spent on turning Tab into Backtab, so the platform's own
    // Ctrl+Shift+Backtab never matches a real keyboard.
    const QKeySequence xBacktab(Qt::CTRL | Qt::Key_Backtab);
    if (!keys.contains(xBacktab))
        keys.append(xBacktab);
    return keys;
}

} // namespace

EvenTabBar::EvenTabBar(QWidget* parent)
    : QTabBar(parent)
{
    QAccessible::installFactory(TabAccessibleFactory);
    QFont f = font();
    f.setPixelSize(Theme::DefaultFontPixels);
    setFont(f);
    setAttribute(Qt::WA_Hover);
}

void EvenTabBar::paintEvent(QPaintEvent*)
{
    // The tab control's strip painter draws the tabs.
}

QSize EvenTabBar::tabSizeHint(int index) const
{
    return {TabWidth(width(), index, count()), Theme::TabStripHeight};
}

QSize EvenTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

// Paints the bar's tabs over the strip and the seam below it. It takes no
// input: presses and the pointer go through to the bar, which it watches for
// the pointer moving over its tabs.
class TabStripPainter : public QWidget {
public:
    TabStripPainter(EvenTabBar* bar, QWidget* parent)
        : QWidget(parent), m_bar(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        bar->installEventFilter(this);
        connect(bar, &QTabBar::currentChanged, this, [this] { update(); });
    }

    // The strip, grown by as much as any tab shape reaches past it.
    static QRect AreaFor(const QRect& strip)
    {
        const int right = -std::min(Theme::TabMargins.right(), Theme::TabSelectedMargins.right());
        const int bottom = -std::min(Theme::TabMargins.bottom(), Theme::TabSelectedMargins.bottom());
        return strip.adjusted(0, 0, std::max(0, right), std::max(0, bottom));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar) {
            switch (event->type()) {
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
                SetHovered(m_bar->tabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
                break;
            case QEvent::HoverLeave:
            case QEvent::Hide:
                SetHovered(-1);
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(m_bar->font());
        // The bar lies at this painter's origin.
        for (int i = 0; i < m_bar->count(); ++i)
            PaintTab(p, i);
    }

private:
    void SetHovered(int index)
    {
        if (index == m_hovered)
            return;
        // Only the two tabs whose look changes are painted again.
        for (int i : {m_hovered, index}) {
            if (i >= 0 && i < m_bar->count())
                update(TabShapeRect(m_bar->tabRect(i), i == m_bar->currentIndex()));
        }
        m_hovered = index;
    }

    void PaintTab(QPainter& p, int index) const
    {
        const bool selected = index == m_bar->currentIndex();
        const QRect shape = TabShapeRect(m_bar->tabRect(index), selected);
        if (shape.isEmpty())
            return;
        const QColor fill = selected ? Theme::TabSelectedFill
                                     : index == m_hovered ? Theme::TabHoverFill : Theme::TabFill;
        p.drawPixmap(shape.topLeft(), ShapePixmap(shape.size(), fill, p.device()->devicePixelRatio()));

        const QRect captionRect = shape.marginsRemoved(Theme::TabCaptionMargins);
        const QString caption =
            p.fontMetrics().elidedText(m_bar->tabText(index), Qt::ElideRight, captionRect.width());
        p.setPen(Theme::TabCaption);
        p.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }

    // The filled and outlined shape of a tab, drawn once per size and fill:
    // stroking the long antialiased outline costs more than all the rest of
    // the strip.
    static QPixmap ShapePixmap(QSize size, const QColor& fill, qreal ratio)
    {
        const QString key = QStringLiteral("velmora-tab-%1x%2-%3").arg(size.width()).arg(size.height()).arg(fill.rgba(), 8, 16);
        return Theme::CachedPicture(key, size, ratio, [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF shape(QPointF(0, 0), size);
            p.fillPath(TopRounded(shape, true), fill);
            p.strokePath(TopRounded(shape.adjusted(0.5, 0.5, -0.5, 0), false), QPen(Theme::TabOutline, 1));
        });
    }

    // A rectangle with rounded top corners; open at the bottom when only
    // its outline is wanted.
    static QPainterPath TopRounded(const QRectF& r, bool closed)
    {
        const qreal d = 2 * Theme::TabCornerRadius;
        QPainterPath path(QPointF(r.left(), r.bottom()));
        path.lineTo(r.left(), r.top() + Theme::TabCornerRadius);
        path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
        path.lineTo(r.right() - Theme::TabCornerRadius, r.top());
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
        path.lineTo(r.right(), r.bottom());
        if (closed)
            path.closeSubpath();
        return path;
    }

    EvenTabBar* m_bar;
    int m_hovered = -1;
};

CalcTabControl::CalcTabControl(QWidget* parent)
    : QWidget(parent), m_bar(new EvenTabBar(this)), m_stack(new QStackedWidget(this)),
      m_tabs(new TabStripPainter(m_bar, this))
{
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    m_bar->setUsesScrollButtons(false);
    m_bar->setElideMode(Qt::ElideRight);
    connect(m_bar, &QTabBar::currentChanged, m_stack, &QStackedWidget::setCurrentIndex);
    // The pages can be switched from anywhere in the window, as in any tabbed
    // desktop program, not only with the arrow keys once the strip has focus.
    const auto step = [this](int by) { m_bar->setCurrentIndex((m_bar->currentIndex() + by + m_bar->count()) % m_bar->count()); };
    connect(new QShortcut(QKeySequence::NextChild, this), &QShortcut::activated, this, [step] { step(1); });
    auto* previous = new QShortcut(this);
    previous->setKeys(PreviousPageKeys());
    connect(previous, &QShortcut::activated, this, [step] { step(-1); });
}

void CalcTabControl::AddPage(QWidget* page, const QString& title)
{
    m_stack->addWidget(page);
    m_bar->addTab(title);
}

void CalcTabControl::resizeEvent(QResizeEvent*)
{
    const TabControlGeometry g = LayoutTabControl(size());
    m_bar->setGeometry(g.Strip);
    m_stack->setGeometry(g.Page);
    m_tabs->setGeometry(TabStripPainter::AreaFor(g.Strip));
}

void CalcTabControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::TabControlFill);
    p.setPen(Theme::TabControlOutline);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
