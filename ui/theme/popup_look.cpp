#include "ui/theme/popup_look.h"

#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

QString Css(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

// Takes a widget's context menu requests, keeping their reason (mouse or
// keyboard), which Qt's customContextMenuRequested signal drops.
class ContextMenuFilter : public QObject {
public:
    ContextMenuFilter(std::function<void(const QContextMenuEvent&)> open, QObject* parent)
        : QObject(parent)
        , m_open(std::move(open))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        m_open(*static_cast<QContextMenuEvent*>(event));
        return true;
    }

private:
    std::function<void(const QContextMenuEvent&)> m_open;
};

} // namespace

QString PopupStyleSheet()
{
    return QStringLiteral("QMenu, QToolTip { background-color: %1; color: %2; border: 1px solid %3; }"
                          "QMenu::item { padding: 3px 18px 3px 12px; background-color: transparent; }"
                          "QMenu::item:selected { background-color: %4; color: %2; }"
                          "QMenu::item:disabled { color: %5; }"
                          "QToolTip { padding: 2px; }")
        .arg(Css(Theme::PopupFill), Css(Theme::PopupText), Css(Theme::PopupOutline), Css(Theme::PopupHighlight),
             Css(Theme::PopupDisabledText));
}

QMenu* NewContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(PopupStyleSheet());
    return menu;
}

void PopUpContextMenu(QMenu& menu, QPoint globalPos, QContextMenuEvent::Reason reason)
{
    // The control under the menu never lost Qt's focus, so Qt does not tell
    // a screen reader that it has it again, and the reader, which followed
    // the menu, would be left on the window. It is told once the menu is gone.
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [] {
        QMetaObject::invokeMethod(qApp, [] {
            if (QWidget* focus = QApplication::focusWidget(); focus && QAccessible::isActive()) {
                QAccessibleEvent back(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&back);
            }
        }, Qt::QueuedConnection);
    });
    menu.popup(globalPos);
    if (reason != QContextMenuEvent::Keyboard)
        return;
    const QList<QAction*> actions = menu.actions();
    const auto first = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction* a) { return a->isEnabled() && !a->isSeparator(); });
    if (first != actions.end())
        menu.setActiveAction(*first);
}

void OnContextMenu(QWidget& widget, std::function<void(const QContextMenuEvent&)> open)
{
    widget.setContextMenuPolicy(Qt::DefaultContextMenu);
    widget.installEventFilter(new ContextMenuFilter(std::move(open), &widget));
}

void UseThemedEditMenu(QLineEdit& editor)
{
    // QLineEdit builds its menu afresh for each request and offers no hook
    // to dress it; asked for the menu itself, the editor hands it over.
    OnContextMenu(editor, [&editor](const QContextMenuEvent& request) {
        QMenu* menu = editor.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setStyleSheet(PopupStyleSheet());
        PopUpContextMenu(*menu, request.globalPos(), request.reason());
    });
}

void UseThemedToolTips(QWidget& widget)
{
    // A tooltip reads the style sheet of the widget that shows it; only its
    // rule matches here, so the widget itself looks as before.
    widget.setStyleSheet(PopupStyleSheet());
}
