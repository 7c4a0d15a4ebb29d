#pragma once
// Every place where the program leans on how Qt builds its widgets inside,
// beyond what Qt documents: the combo box's popup, the popups Qt opens for
// a widget, how a scroll bar finds its parts, and what a platform plugin
// shows. Each function names the structure it relies on;
// tests/ui/theme/qt_internals_test.cpp checks each one, so that a Qt release
// that builds things another way fails there, by name, before it shows as a
// wrong pixel or a lost event.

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

// Whether a window's opacity shows on the platform Qt runs on. Relies on
// the names of Qt's platform plugins: "offscreen", "minimal" and Wayland's
// ("wayland", "wayland-egl", ...) show no opacity and warn each time one is
// set. Qt 6.4 offers no public way to ask a platform whether it supports
// window opacity (QPlatformIntegration's capabilities are private and name
// none for it).
bool ShowsWindowOpacity();

// Whether windows may fade in and out: where opacity shows, and on the test
// platforms ("offscreen", "minimal"), where a fade runs its steps in time and
// sets only its end, so that tests follow it. Not under Wayland: Qt 6.4's
// plugin warns at every step and ignores Qt::WindowTransparentForInput, so a
// fading picture of a closed list would take the clicks meant for what lies
// beneath it.
bool FadesWindows();

// Whether the window's title bar shows what was set before a frame of the
// content only: Qt 6.4's Wayland plugin draws the title bar itself where
// the compositor leaves that to the program (GNOME, weston), and redraws it
// only with the next frame of the window's content, so an icon set after the
// first frame is missing until something else repaints.
bool TitleBarWaitsForContent();

// Lets the Wayland connection come to rest before the application object
// tears it down; elsewhere, nothing. Relies on Qt 6.4's QWaylandDisplay:
// its event thread takes over each read that the main thread prepared
// (wl_display_prepare_read) and polls for it. Stopped by the destructor
// before it has woken for the last one, it leaves without cancelling that
// read, and its sibling thread for frame events then waits in
// wl_display_read_events() for a reader that never comes: the main thread
// waits for that sibling forever, and the closed program never ends.
void LetWaylandSettle();

} // namespace QtInternals
