#include "ui/theme/qt_internals.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace QtInternals {

namespace {

// Passes each Hide of the list on, queued: the close that hid it has not
// finished yet.
class ListCloseWatch : public QObject {
public:
    ListCloseWatch(QComboBox& box, std::function<void()> closed)
        : QObject(&box), m_box(box), m_closed(std::move(closed))
    {
        box.view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box.view() && event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, m_closed, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& m_box;
    std::function<void()> m_closed;
};

} // namespace

QWidget* ComboPopup(const QComboBox& box)
{
    return box.view()->window();
}

bool ComboListShown(const QComboBox& box)
{
    return box.view()->isVisible();
}

void WhenComboListCloses(QComboBox& box, std::function<void()> closed)
{
    new ListCloseWatch(box, std::move(closed));
}

bool OwnsActivePopup(const QWidget& owner)
{
    for (const QObject* o = QApplication::activePopupWidget(); o; o = o->parent()) {
        if (o == &owner)
            return true;
    }
    return false;
}

QStyle::SubControl ScrollBarPartAt(const QScrollBar& bar, QPoint position)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, position, &bar);
}

} // namespace QtInternals
