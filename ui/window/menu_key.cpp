#include "ui/window/menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

class ShiftF10Filter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || QApplication::activePopupWidget())
            return false;
        QWidget* focus = QApplication::focusWidget();
        QWindow* window = focus ? focus->window()->windowHandle() : nullptr;
        if (!window)
            return false;
        // The window's own path for the Menu key: it asks the focused
        // widget for the menu, at its text cursor or its middle.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint(), key->modifiers());
        QCoreApplication::sendEvent(window, &request);
        return true;
    }
};

} // namespace

void OpenMenusWithShiftF10(QApplication& application)
{
    application.installEventFilter(new ShiftF10Filter(&application));
}
