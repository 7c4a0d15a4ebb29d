#include "ui/controls/spin_accessible.h"

#include "ui/controls/accessible_text.h"
#include "ui/controls/calc_spin_box.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class SpinAccessible : public QAccessibleWidget,
                       public AccessibleText,
                       public QAccessibleEditableTextInterface,
                       public QAccessibleValueInterface {
public:
    SpinAccessible(QLineEdit* editor, CalcSpinBox* box)
        : QAccessibleWidget(editor, QAccessible::SpinBox), m_box(box)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    using AccessibleText::text;
    QString text(QAccessible::Text what) const override
    {
        return what == QAccessible::Value ? FullText() : QAccessibleWidget::text(what);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Editor()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            m_box->StepBy(1);
        else if (name == decreaseAction())
            m_box->StepBy(-1);
        else
            QAccessibleWidget::doAction(name);
    }

    // Value.
    QVariant currentValue() const override { return m_box->Value(); }
    void setCurrentValue(const QVariant& value) override { m_box->SetValue(value.toDouble()); }
    QVariant maximumValue() const override { return m_box->Max(); }
    QVariant minimumValue() const override { return m_box->Min(); }
    QVariant minimumStepSize() const override { return m_box->Step(); }

    // Editing goes through the field, so its character filter applies.
    void deleteText(int startOffset, int endOffset) override
    {
        Select({startOffset, endOffset});
        Editor()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        Editor()->setCursorPosition(offset);
        Editor()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Select({startOffset, endOffset});
        Editor()->insert(text);
    }

protected:
    QString FullText() const override { return Editor()->text(); }
    Range Selected() const override
    {
        if (!Editor()->hasSelectedText())
            return {Caret(), Caret()};
        return {Editor()->selectionStart(), Editor()->selectionEnd()};
    }
    void Select(Range r) override
    {
        if (r.Start == r.End)
            Editor()->setCursorPosition(r.Start);
        else
            Editor()->setSelection(r.Start, r.End - r.Start);
    }
    int Caret() const override { return Editor()->cursorPosition(); }
    void MoveCaret(int position) override { Editor()->setCursorPosition(position); }
    int OffsetAt(const QPoint& point) const override
    {
        return Editor()->cursorPositionAt(Editor()->mapFromGlobal(point));
    }

private:
    QLineEdit* Editor() const { return static_cast<QLineEdit*>(widget()); }

    CalcSpinBox* m_box;
};

} // namespace

QAccessibleInterface* SpinAccessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(QLineEdit::staticMetaObject.className()) || !object)
        return nullptr;
    // The box's one line edit is its text field. Not compared with Editor():
    // the field may be asked for while the box is still building it.
    auto* box = qobject_cast<CalcSpinBox*>(object->parent());
    return box ? new SpinAccessible(static_cast<QLineEdit*>(object), box) : nullptr;
}
