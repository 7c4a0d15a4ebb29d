#pragma once

#include <QAccessibleWidget>

class QStackedWidget;

// The stack of the tab control's pages as an unnamed filler, which screen
// readers pass over, with the pages in tab order. Qt gap: Qt presents it as
// a "layered pane", which Orca announces on entering either page.
class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget* stack);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QStackedWidget* Stack() const;
};
