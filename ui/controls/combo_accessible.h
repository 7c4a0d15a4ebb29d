#pragma once
// How a screen reader meets the window's combo boxes: named after the row
// label (the box's accessible name), then the current item as its value and
// text, and the drop-down list as its one child, item by item. Qt's own
// interface names a combo box by its current item on Linux, which leaves
// the row unnamed.

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; answers for CalcComboBox only.
QAccessibleInterface* ComboAccessibleFactory(const QString& className, QObject* object);
