#pragma once

// Gives each widget of a window a new accessible object whenever it is shown.
// Qt gap: Qt 6.4 tells screen readers only that a shown widget is "showing"
// again, never that it is "visible"; the desktop's accessibility library
// keeps the states it first read for an object, so a widget first read while
// hidden (a page built in the background, a result before the first
// Calculate) stays "not visible" to Orca for good, and flat review skips it.
// A new object is read anew. Windows and their popups keep theirs.
// Installs an application-wide event filter; call it once the application
// object exists.
void RenewAccessibleOnShow();
