#pragma once
// The spin box's character rule as a validator on its text field, so that it
// holds for every way text gets in: typing, pasting, dropping, an input
// method or a screen reader.
//
// Refused characters are dropped and the rest of the edit stays: pasting
// "x9 y8" leaves "98". An edit that brings in nothing allowed is undone
// whole, so a letter typed over a selection leaves the text and the
// selection as they were instead of deleting what was selected. Either way
// `refused` runs, so that the box can show that something was refused.

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;

class SpinTextValidator : public QValidator {
    Q_OBJECT
public:
    SpinTextValidator(QLineEdit* field, std::function<void()> refused);

    State validate(QString& input, int& pos) const override;

private:
    // The field's text and selection before the edit that is being
    // validated: the field itself already shows the edit by then.
    void Remember();

    QLineEdit* m_field;
    std::function<void()> m_refused;
    QString m_text;
    qsizetype m_selectionStart = 0;
    qsizetype m_selectionEnd = 0;
};
