#include "tab_control.h"

#include "theme.h"

#include <QPainter>
#include <QStackedWidget>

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

QSize EvenTabBar::tabSizeHint(int index) const
{
    return {TabWidth(width(), index, count()), Theme::TabStripHeight};
}

QSize EvenTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

CalcTabControl::CalcTabControl(QWidget* parent)
    : QWidget(parent), m_bar(new EvenTabBar(this)), m_stack(new QStackedWidget(this))
{
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    m_bar->setUsesScrollButtons(false);
    m_bar->setElideMode(Qt::ElideRight);
    connect(m_bar, &QTabBar::currentChanged, m_stack, &QStackedWidget::setCurrentIndex);
}

void CalcTabControl::AddPage(QWidget* page, const QString& title)
{
    m_stack->addWidget(page);
    m_bar->addTab(title);
}

QWidget* CalcTabControl::CurrentPage() const
{
    return m_stack->currentWidget();
}

void CalcTabControl::resizeEvent(QResizeEvent*)
{
    const TabControlGeometry g = LayoutTabControl(size());
    m_bar->setGeometry(g.Strip);
    m_stack->setGeometry(g.Page);
}

void CalcTabControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::TabControlFill);
    p.setPen(Theme::TabControlOutline);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
