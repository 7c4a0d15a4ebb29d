#pragma once

#include "ui/accessibility/accessible_text.h"

#include <QAccessibleWidget>
#include <QPointer>

class QComboBox;

// A combo box named after its row label (the box's accessible name), with
// the current item as its value and text and the drop-down list as its one
// child. Qt gap: Qt 6.4's interface names a combo box by its current item
// even when it has an accessible name, so the row label is never read, and
// gives a box that is not editable no text to read.
class ComboAccessible : public QAccessibleWidget, public AccessibleText {
public:
    explicit ComboAccessible(QComboBox* box);
    ~ComboAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    using AccessibleText::text;
    QString text(QAccessible::Text what) const override;

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

protected:
    QString FullText() const override;
    QRect CharacterRect(int offset) const override;

private:
    QComboBox* Box() const;

    // Made anew whenever the box is shown again (see RenewAccessibleOnShow):
    // what it hooks onto the box goes with it.
    QMetaObject::Connection m_itemChosen;
    QPointer<QObject> m_listWatch;
};
