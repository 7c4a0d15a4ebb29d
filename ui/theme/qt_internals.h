#pragma once
// Every place where the program leans on how Qt builds its widgets inside,
// beyond what Qt documents: the combo box's popup, the popups Qt opens for
// a widget and how a scroll bar finds its parts; what a platform plugin
// does differently is ui/platform's. Each function names the structure it
// relies on, as Qt 6.4 and 6.8 build it; tests/ui/theme/qt_internals_test.cpp
// checks each one, so that a Qt release that builds things another way fails
// there, by name, before it shows as a wrong pixel or a lost event.

#include <QStyle>

#include <functional>

class QComboBox;
class QPoint;
class QScrollBar;
class QWidget;

namespace QtInternals {

// The window of `box`'s drop-down. Relies on QComboBoxPrivateContainer: the
// first call of QComboBox::view() builds a QFrame of its own (a Qt::Popup
// top-level window), a child of the box, that holds the list and its
// scroll bar. Qt gives the frame the application's style and has no hook
// to fade it in or out.
QWidget* ComboPopup(const QComboBox& box);

// Whether `box`'s drop-down is open. Relies on the list being a child of
// the popup frame, shown and hidden with it (Qt 6.4 has no public query).
bool ComboListShown(const QComboBox& box);

// Runs `closed` after each close of `box`'s drop-down, once the close has
// run to its end (a click or Return in the list hides it before the box
// takes the chosen row). Relies on Qt hiding the popup frame, which sends
// the list, its visible child, a Hide event; `closed` goes with `box`.
void WhenComboListCloses(QComboBox& box, std::function<void()> closed);

// Whether the open popup, if any, is one that `owner` opened. Relies on Qt
// parenting the popups it opens for a widget to that widget: the combo
// box's popup frame (see ComboPopup) and a QLineEdit's standard context
// menu, so the popup's parent chain leads back to the owner across the
// window boundary.
bool OwnsActivePopup(const QWidget& owner);

// The part of `bar` at `position` (bar coordinates), as the bar's own hit
// test finds it. Relies on QScrollBar::initStyleOption (protected) filling
// the style option from nothing but the bar's public state, which this
// repeats: the style lays the bar out from that option alone.
QStyle::SubControl ScrollBarPartAt(const QScrollBar& bar, QPoint position);

} // namespace QtInternals
