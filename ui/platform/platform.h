#pragma once
// What the window does differently on the platform Qt runs on (X11, Wayland,
// Windows, the offscreen and minimal test platforms). Qt 6.4 tells little about a
// platform's abilities in public, so these rules go by the platform plugin's
// name; each names the Qt behaviour it answers, so that it can be checked
// again, and dropped, with a later Qt.

class QWidget;

namespace Platform {

// Whether a window's opacity shows on the platform Qt runs on: "offscreen",
// "minimal" and Wayland's plugins ("wayland", "wayland-egl", ...) show no
// opacity and warn each time one is set. Qt 6.4 offers no public way to ask
// a platform whether it supports window opacity (QPlatformIntegration's
// capabilities are private and name none for it).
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
// tears it down; elsewhere, nothing. Answers a hang at exit in Qt 6.4's
// Wayland plugin (qt6-wayland 6.4.2, Debian 12): QWaylandDisplay's event
// thread takes over each read that the main thread prepared
// (wl_display_prepare_read) and polls for it. Stopped by
// ~QWaylandDisplay before it has woken for the last one, it leaves without
// cancelling that read, against libwayland's rule that every prepared read
// ends in wl_display_read_events() or wl_display_cancel_read(); its sibling
// thread for frame events then waits in wl_display_read_events() for a
// reader that never comes, the main thread waits for that sibling in
// QThread::wait(), and the closed program never ends. A bare Qt window hung
// so in 1 of 167 closes under sway; with the pause, each of the 50 closes of
// tests/wayland/close_test.py ends the program. No upstream Qt report of it
// was found: try that test without the pause on each newer Qt.
void LetWaylandSettle();

// Draws the controls in Qt's Fusion style on Windows too, as on the Linux
// desktops and the test platforms, so the window looks the same everywhere.
// Qt would otherwise pick its "windowsvista" style there, or, without that
// plugin, the classic "Windows" one, and the theme's shapes sit on Fusion's.
void UseOneStyleEverywhere();

// Asks Windows for a dark title bar over the dark window, where it offers
// one (Windows 10 1809 and later: DWMWA_USE_IMMERSIVE_DARK_MODE, attribute 19
// before build 18985 and 20 since); elsewhere, and on older Windows, nothing.
// Qt 6.4 darkens its windows' title bars only when the whole system is set
// to dark mode, and the window is dark whatever the system's mode.
void AskForDarkTitleBar(QWidget& window);

} // namespace Platform
