#include "ui/window/tab_control.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_font.h"
#include "ui/theme/theme_paint.h"
#include "ui/theme/theme_style.h"

#include <QHoverEvent>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>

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
    Theme::SetFontPixels(*this);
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

    // The theme's style draws each tab, given the shape's place rather than
    // the tab's box: the reason the bar cannot draw them itself.
    void PaintTab(QPainter& p, int index) const
    {
        QStyleOptionTab tab;
        tab.initFrom(m_bar);
        const bool selected = index == m_bar->currentIndex();
        tab.rect = TabShapeRect(m_bar->tabRect(index), selected);
        tab.text = m_bar->tabText(index);
        tab.state.setFlag(QStyle::State_Selected, selected);
        tab.state.setFlag(QStyle::State_MouseOver, index == m_hovered);
        ThemeStyle::Instance()->drawControl(QStyle::CE_TabBarTab, &tab, &p, m_bar);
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
    // Named after its tab, so a screen reader says which page the focus
    // entered; named once in its place, where screen readers first meet it.
    page->setAccessibleName(QStringLiteral("%1 page").arg(title.trimmed()));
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
    p.setPen(QPen(Theme::TabControlOutline, Theme::LineWidth));
    p.drawRect(Theme::OutlineRect(rect()));
}
