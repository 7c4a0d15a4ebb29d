#pragma once
// The main window is a plain QWidget, which Qt presents to screen readers as
// an anonymous pane ("filler"); as a window ("frame") its title is announced
// when it gets the focus, as desktop users expect.

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; answers for TMainCalculator only.
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object);
