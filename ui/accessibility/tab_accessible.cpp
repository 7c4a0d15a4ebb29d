#include "ui/accessibility/tab_accessible.h"

#include <QPointer>
#include <QTabBar>

namespace {

// One tab, selectable and pressable. Qt gap: Qt's interface of a tab lives in
// a private header, so it cannot be extended to report the "selected" state.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text what) const override
    {
        if (!isValid())
            return {};
        switch (what) {
        case QAccessible::Name: return m_bar->tabText(m_index);
        case QAccessible::Description: return m_bar->tabToolTip(m_index);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(box.topLeft()), box.size()};
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = m_index == m_bar->currentIndex();
        s.selectable = true;
        s.selected = current;
        s.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        s.focused = current && m_bar->hasFocus();
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

} // namespace

TabBarAccessible::TabBarAccessible(QTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

TabBarAccessible::~TabBarAccessible()
{
    for (QAccessible::Id id : m_tabs) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QString TabBarAccessible::text(QAccessible::Text what) const
{
    // Unnamed, a tab list is read by its current tab, as Qt does.
    QString text = QAccessibleWidget::text(what);
    if (what == QAccessible::Name && text.isEmpty())
        text = Bar()->tabText(Bar()->currentIndex());
    return text;
}

int TabBarAccessible::childCount() const
{
    return Bar()->count();
}

QAccessibleInterface* TabBarAccessible::child(int index) const
{
    if (index < 0 || index >= Bar()->count())
        return nullptr;
    if (m_tabs.size() <= static_cast<std::size_t>(index))
        m_tabs.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = m_tabs[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new TabAccessible(Bar(), index));
    return QAccessible::accessibleInterface(id);
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* TabBarAccessible::childAt(int x, int y) const
{
    return child(Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* TabBarAccessible::focusChild() const
{
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
}

QTabBar* TabBarAccessible::Bar() const
{
    return static_cast<QTabBar*>(widget());
}
