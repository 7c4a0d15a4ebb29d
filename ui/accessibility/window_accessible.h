#pragma once

#include "ui/accessibility/announcer.h"

#include <QAccessibleWidget>

class QString;
class QWidget;
class TMainCalculator;

// The main window as a window ("frame"), whose title is announced when it gets
// the focus, as desktop users expect, and whose status messages (new results,
// an emptied chart) are announced where the focus stays. Qt gap: Qt presents
// a plain QWidget as an anonymous pane ("filler").
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(TMainCalculator* window);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    Announcer m_announcer;
    QMetaObject::Connection m_messages;
};

// Has a screen reader speak `text` among the status messages of the window
// that holds `widget`, where the focus stays.
void AnnounceInWindow(QWidget& widget, const QString& text);
