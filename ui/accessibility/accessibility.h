#pragma once
// How screen readers meet the window's own widgets: one factory gives each of
// them the accessible interface that fills what Qt's stock one gets wrong.

// Registers that factory with Qt. Call it once the application object exists
// and before any widget is shown: Qt keeps an interface once it has made one,
// so a widget asked for before the call keeps Qt's stock interface.
void InstallAccessibility();
