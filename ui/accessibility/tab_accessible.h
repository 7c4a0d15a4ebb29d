#pragma once

#include <QAccessibleWidget>

#include <vector>

class QTabBar;

// The tab strip as a page tab list whose tabs say which one is selected and
// can be pressed. Qt gap: Qt 6.4 marks the current tab "focused" only, never
// "selected", so a screen reader does not announce it as the current page.
class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* bar);
    ~TabBarAccessible() override;

    QString text(QAccessible::Text what) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QTabBar* Bar() const;

    // Tabs are no widgets of their own, so the bar registers their
    // interfaces with the accessibility cache and owns them.
    mutable std::vector<QAccessible::Id> m_tabs;
};
