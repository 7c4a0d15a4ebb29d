#include "ui/accessibility/spin_accessible.h"

#include "ui/controls/calc_spin_box.h"

#include <QLineEdit>

SpinAccessible::SpinAccessible(QLineEdit* editor, CalcSpinBox* box)
    : QAccessibleWidget(editor, QAccessible::SpinBox), m_box(box)
{
}

void* SpinAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
    default: return QAccessibleWidget::interface_cast(type);
    }
}

QString SpinAccessible::text(QAccessible::Text what) const
{
    return what == QAccessible::Value ? FullText() : QAccessibleWidget::text(what);
}

QAccessible::State SpinAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Editor()->isReadOnly();
    s.selectableText = true;
    return s;
}

QStringList SpinAccessible::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void SpinAccessible::doAction(const QString& name)
{
    if (name == increaseAction())
        m_box->StepBy(1);
    else if (name == decreaseAction())
        m_box->StepBy(-1);
    else
        QAccessibleWidget::doAction(name);
}

QVariant SpinAccessible::currentValue() const { return m_box->Value(); }
void SpinAccessible::setCurrentValue(const QVariant& value) { m_box->SetValue(value.toDouble()); }
QVariant SpinAccessible::maximumValue() const { return m_box->Max(); }
QVariant SpinAccessible::minimumValue() const { return m_box->Min(); }
QVariant SpinAccessible::minimumStepSize() const { return m_box->Step(); }

// Editing goes through the field, so its character filter applies.
void SpinAccessible::deleteText(int startOffset, int endOffset)
{
    Select({startOffset, endOffset});
    Editor()->del();
}

void SpinAccessible::insertText(int offset, const QString& text)
{
    Editor()->setCursorPosition(offset);
    Editor()->insert(text);
}

void SpinAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    Select({startOffset, endOffset});
    Editor()->insert(text);
}

QString SpinAccessible::FullText() const { return Editor()->text(); }

AccessibleText::Range SpinAccessible::Selected() const
{
    if (!Editor()->hasSelectedText() || m_box->SelectedOnArrival())
        return {Caret(), Caret()};
    return {Editor()->selectionStart(), Editor()->selectionEnd()};
}

void SpinAccessible::Select(Range r)
{
    if (r.Start == r.End)
        Editor()->setCursorPosition(r.Start);
    else
        Editor()->setSelection(r.Start, r.End - r.Start);
}

int SpinAccessible::Caret() const { return Editor()->cursorPosition(); }
void SpinAccessible::MoveCaret(int position) { Editor()->setCursorPosition(position); }

int SpinAccessible::OffsetAt(const QPoint& point) const
{
    return Editor()->cursorPositionAt(Editor()->mapFromGlobal(point));
}

QRect SpinAccessible::CharacterRect(int offset) const
{
    // QLineEdit keeps two pixels between its contents and its text.
    constexpr int LineEditTextMargin = 2;
    const QLineEdit* editor = Editor();
    const QRect box = editor->contentsRect()
                          .marginsRemoved(editor->textMargins())
                          .adjusted(LineEditTextMargin, 0, -LineEditTextMargin, 0);
    const QRect drawn = LineCharacterRect(editor->fontMetrics(), FullText(), box, editor->alignment(), offset);
    return drawn.isEmpty() ? drawn : drawn.translated(editor->mapToGlobal(QPoint()));
}

QLineEdit* SpinAccessible::Editor() const { return static_cast<QLineEdit*>(widget()); }
