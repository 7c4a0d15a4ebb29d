#include "ui/accessibility/combo_accessible.h"

#include "ui/accessibility/window_accessible.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/theme/qt_internals.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace {

// Says the current item when the list opens: Orca reads only the size of a
// list that opens with no item newly focused. An item chosen in the open
// list is not said again: the box takes the focus back as the list closes,
// just before it takes the item, and a screen reader says the box with its
// new item then.
class ListWatch : public QObject {
public:
    explicit ListWatch(QComboBox* box)
        : QObject(box)
        , m_box(box)
    {
    }

    bool Closing() const { return m_closing; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            AnnounceInWindow(*m_box, m_box->currentText());
        } else if (event->type() == QEvent::Hide) {
            m_closing = true;
            QMetaObject::invokeMethod(this, [this] { m_closing = false; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QComboBox* m_box;
    bool m_closing = false;
};

} // namespace

ComboAccessible::ComboAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
    // Made when a screen reader first asks for the box. The box keeps its
    // row label as its name, so a screen reader hears of a new item chosen
    // with the arrow keys on the closed list only when it is said.
    auto* list = new ListWatch(box);
    m_listWatch = list;
    m_itemChosen = QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, list] {
        if (box->hasFocus() && !QtInternals::ComboListShown(*box) && !list->Closing())
            AnnounceInWindow(*box, box->currentText());
    });
    QtInternals::ComboPopup(*box)->installEventFilter(list);
}

ComboAccessible::~ComboAccessible()
{
    QObject::disconnect(m_itemChosen);
    delete m_listWatch;
}

void* ComboAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ComboAccessible::text(QAccessible::Text what) const
{
    return what == QAccessible::Value ? FullText() : QAccessibleWidget::text(what);
}

// The list lives in a popup window of its own, which the widget walk of
// QAccessibleWidget skips.
QAccessibleInterface* ComboAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == Box()->view() ? 0 : -1;
}

QAccessible::State ComboAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = QtInternals::ComboListShown(*Box());
    s.collapsed = !s.expanded;
    return s;
}

QStringList ComboAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ComboAccessible::doAction(const QString& name)
{
    if (name != showMenuAction() && name != pressAction())
        return QAccessibleWidget::doAction(name);
    if (QtInternals::ComboListShown(*Box()))
        Box()->hidePopup();
    else
        Box()->showPopup();
}

QString ComboAccessible::FullText() const
{
    return Box()->currentText();
}

QRect ComboAccessible::CharacterRect(int offset) const
{
    const auto* box = qobject_cast<const CalcComboBox*>(Box());
    if (!box)
        return {};
    const QRect drawn = LineCharacterRect(box->fontMetrics(), FullText(), box->TextRect(),
                                          Qt::AlignLeading | Qt::AlignVCenter, offset);
    return drawn.isEmpty() ? drawn : drawn.translated(box->mapToGlobal(QPoint()));
}

QComboBox* ComboAccessible::Box() const
{
    return static_cast<QComboBox*>(widget());
}
