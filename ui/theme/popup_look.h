#pragma once
// Context menus and tooltips in the window's colours. Qt draws both with the
// desktop's look, light on most desktops, which glares over the dark window;
// a style sheet on the widgets that open them dresses them alone.

#include <QContextMenuEvent>
#include <QString>

#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

// The style sheet for menus and tooltips, built from the theme's colours.
QString PopupStyleSheet();

// An empty context menu in the window's colours that deletes itself once
// closed; the caller adds its actions and pops it up.
QMenu* NewContextMenu(QWidget* parent);

// Shows `menu` at `globalPos`. Opened from the keyboard (the Menu key,
// Shift+F10) its first command is highlighted at once, so that a screen
// reader announces the menu and Return takes the command; opened with the
// mouse, nothing is highlighted until the pointer reaches a command.
void PopUpContextMenu(QMenu& menu, QPoint globalPos, QContextMenuEvent::Reason reason);

// Runs `open` for each context menu request on `widget`, from the right
// button or the keyboard, in place of the widget's own menu.
void OnContextMenu(QWidget& widget, std::function<void(const QContextMenuEvent&)> open);

// The standard Undo/Cut/Copy/Paste menu of `editor`, from the right button
// and the Menu key, in the window's colours.
void UseThemedEditMenu(QLineEdit& editor);

// Tooltips that `widget` shows take the window's colours.
void UseThemedToolTips(QWidget& widget);
