#pragma once
// How a screen reader meets the window's spin boxes. The text field holds
// the focus, so it is what a screen reader reads: a spin button named after
// the row label, with the value, the limits and the step (the stored value,
// 17.5 where the field shows "18"), the shown text, and increase and
// decrease actions. Setting the value from outside goes through SetValue
// like any code that sets it.

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; answers for the text field of a
// CalcSpinBox only.
QAccessibleInterface* SpinAccessibleFactory(const QString& className, QObject* object);
