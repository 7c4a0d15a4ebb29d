#pragma once
// The two-page tab control: a strip of tabs that share its width as evenly as
// whole pixels allow (the first tab takes the smaller half), inside an inset
// of 2, with the selected page filling the area below the strip. A tab is
// selected on the press.
//
// The tabs' shapes reach past their boxes, 2 pixels to the right and 1 down
// over the top edge of the page, so a painter laid over the strip paints
// them. Nothing below it can: the tab bar clips its painting to its own
// rectangle, which must stay the strip (it is where a press picks a tab, and
// what screen readers report as the strip), and the control itself paints
// under the page, whose top panel covers the row the shapes reach into.

#include <QTabBar>
#include <QWidget>

class QStackedWidget;

struct TabControlGeometry {
    QRect Strip;
    QRect Page;
};

TabControlGeometry LayoutTabControl(QSize size);

// Width of tab `index` of `count` in a strip `stripWidth` wide.
int TabWidth(int stripWidth, int index, int count);

// Where tab `box` (bar coordinates) is drawn: grown past the box by the
// theme's margins, and 2 pixels taller when selected.
QRect TabShapeRect(const QRect& box, bool selected);

class EvenTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit EvenTabBar(QWidget* parent);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

class TabStripPainter;

class CalcTabControl : public QWidget {
    Q_OBJECT
public:
    explicit CalcTabControl(QWidget* parent);
    // The page becomes the tab's content; its object name stays the page's.
    void AddPage(QWidget* page, const QString& title);
    // The strip's tab bar: its currentChanged tells when another page shows.
    QTabBar* Bar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EvenTabBar* m_bar;
    QStackedWidget* m_stack;
    TabStripPainter* m_tabs;
};
