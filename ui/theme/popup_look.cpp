#include "ui/theme/popup_look.h"

#include "ui/theme/theme.h"

#include <QLineEdit>
#include <QMenu>

namespace {

QString Css(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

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

void UseThemedEditMenu(QLineEdit& editor)
{
    // QLineEdit builds its menu afresh for each request and offers no hook
    // to dress it; asked for the menu itself, the editor hands it over.
    editor.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&editor, &QWidget::customContextMenuRequested, &editor, [&editor](QPoint at) {
        QMenu* menu = editor.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setStyleSheet(PopupStyleSheet());
        menu->popup(editor.mapToGlobal(at));
    });
}

void UseThemedToolTips(QWidget& widget)
{
    // A tooltip reads the style sheet of the widget that shows it; only its
    // rule matches here, so the widget itself looks as before.
    widget.setStyleSheet(PopupStyleSheet());
}
