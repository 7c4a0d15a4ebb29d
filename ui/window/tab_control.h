#pragma once
// The two-page tab control: a strip of tabs that share its width as evenly as
// whole pixels allow (the first tab takes the smaller half), inside an inset
// of 2, with the selected page filling the area below the strip. A tab is
// selected on the press.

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

class EvenTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};

class CalcTabControl : public QWidget {
public:
    explicit CalcTabControl(QWidget* parent);
    // The page becomes the tab's content; its object name stays the page's.
    void AddPage(QWidget* page, const QString& title);
    QTabBar* TabBar() const { return m_bar; }
    QWidget* CurrentPage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EvenTabBar* m_bar;
    QStackedWidget* m_stack;
};
