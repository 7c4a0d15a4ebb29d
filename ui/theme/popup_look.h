#pragma once
// Context menus and tooltips in the window's colours. Qt draws both with the
// desktop's look, light on most desktops, which glares over the dark window;
// a style sheet on the widgets that open them dresses them alone.

#include <QString>

class QLineEdit;
class QMenu;
class QWidget;

// The style sheet for menus and tooltips, built from the theme's colours.
QString PopupStyleSheet();

// An empty context menu in the window's colours that deletes itself once
// closed; the caller adds its actions and pops it up.
QMenu* NewContextMenu(QWidget* parent);

// The standard Undo/Cut/Copy/Paste menu of `editor`, from the right button
// and the Menu key, in the window's colours.
void UseThemedEditMenu(QLineEdit& editor);

// Tooltips that `widget` shows take the window's colours.
void UseThemedToolTips(QWidget& widget);
