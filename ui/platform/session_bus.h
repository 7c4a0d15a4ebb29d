#pragma once
// The desktop session bus, which Qt (6.4 and 6.8 alike) reaches through
// libdbus for the accessibility bus. With no session bus address, libdbus runs
// "dbus-launch --autolaunch", which leaves a dbus-daemon of its own behind
// after the program ends (a session started with xinit, ssh -X, a kiosk).

// Where no session bus can be found, tells libdbus that there is none
// (the address "disabled:"), so that it starts nothing; a session bus that
// the address or $XDG_RUNTIME_DIR/bus names is used as before. Call before
// the application object is made.
void LeaveAbsentSessionBusAbsent();
