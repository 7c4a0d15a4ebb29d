#include "ui/controls/spin_text_validator.h"

#include "ui/controls/spin_text.h"

#include <QLineEdit>

SpinTextValidator::SpinTextValidator(QLineEdit* field, std::function<void()> refused)
    : QValidator(field), m_field(field), m_refused(std::move(refused))
{
    // The field signals only after an edit has been validated, so between
    // two edits these hold what the next one starts from.
    connect(field, &QLineEdit::textChanged, this, &SpinTextValidator::Remember);
    connect(field, &QLineEdit::selectionChanged, this, &SpinTextValidator::Remember);
    connect(field, &QLineEdit::cursorPositionChanged, this, &SpinTextValidator::Remember);
    Remember();
}

void SpinTextValidator::Remember()
{
    m_text = m_field->text();
    m_selectionStart = m_field->hasSelectedText() ? m_field->selectionStart() : m_field->cursorPosition();
    m_selectionEnd = m_field->hasSelectedText() ? m_field->selectionEnd() : m_selectionStart;
}

QValidator::State SpinTextValidator::validate(QString& input, int& pos) const
{
    QString kept = FilterSpinText(input);
    if (kept.size() == input.size())
        return Acceptable;
    m_refused();
    // Invalid makes the field undo the edit, selection included.
    const std::optional<QStringView> inserted = InsertedText(m_text, m_selectionStart, m_selectionEnd, input);
    if (inserted && FilterSpinText(*inserted).isEmpty())
        return Invalid;
    // Always Acceptable otherwise, so a half-typed "-" or an empty field is
    // never blocked; the commit decides what the text means.
    pos = static_cast<int>(FilterSpinText(QStringView(input).left(pos)).size());
    input = std::move(kept);
    return Acceptable;
}
