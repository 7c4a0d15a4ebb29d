#pragma once

#include "ui/accessibility/accessible_text.h"

#include <QAccessibleWidget>

class CalcSpinBox;
class QLineEdit;

// A spin box's text field, which holds the focus and so is what a screen
// reader reads: a spin button named after the row label, with the value, the
// limits and the step (the stored value, 17.5 where the field shows "18"),
// the shown text, and increase and decrease actions. Qt gap: to Qt the field
// is a plain line edit, an editable text without value, limits or actions,
// so a screen reader cannot tell it is a number field or step it. Setting
// the value from outside goes through SetValue like any code that sets it.
class SpinAccessible : public QAccessibleWidget,
                       public AccessibleText,
                       public QAccessibleEditableTextInterface,
                       public QAccessibleValueInterface {
public:
    SpinAccessible(QLineEdit* editor, CalcSpinBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    using AccessibleText::text;
    QString text(QAccessible::Text what) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    QString FullText() const override;
    Range Selected() const override;
    void Select(Range r) override;
    int Caret() const override;
    void MoveCaret(int position) override;
    int OffsetAt(const QPoint& point) const override;
    QRect CharacterRect(int offset) const override;

private:
    QLineEdit* Editor() const;

    CalcSpinBox* m_box;
};
