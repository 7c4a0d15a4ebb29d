#include "ui/controls/calc_combo_box.h"

#include "ui/theme/drop_down_look.h"
#include "ui/theme/focus_glow.h"
#include "ui/theme/qt_internals.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_font.h"
#include "ui/theme/theme_paint.h"

#include <QAbstractItemView>
#include <QPainter>

CalcComboBox::CalcComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // A stock box selects item 0 as soon as the first item arrives in an
    // empty box. Any placeholder text stops that; a blank one keeps an
    // unselected box looking empty. It is never offered as a row of the
    // popup, so the user still cannot pick "no selection".
    setPlaceholderText(QStringLiteral(" "));

    // QComboBox also signals when the current item is removed or shifted
    // without its row number changing; only a new number is a change here.
    // Direct, so the handler has run before the call that moved the index
    // returns.
    connect(this, &QComboBox::currentIndexChanged, this, &CalcComboBox::OnCurrentIndexChanged,
            Qt::DirectConnection);
    // After a click or Return in the list has chosen its row.
    QtInternals::WhenComboListCloses(*this, [this] { MarkClosedList(); });

    Theme::SetFontPixels(*this);
    Theme::ApplyDropDownLook(this);
    Theme::AttachFocusGlow(this, this);
}

void CalcComboBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Theme::PaintFieldBox(p, rect());

    const QRect strip(width() - Theme::ComboArrowStripWidth, 0, Theme::ComboArrowStripWidth, height());
    Theme::PaintTriangle(p, Theme::CentredRect(strip, Theme::ComboArrowSize), Qt::DownArrow, Theme::ComboArrow);

    const QRect textRect = TextRect();
    p.setPen(Theme::FieldText);
    p.drawText(textRect, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(SelectedText(), Qt::ElideRight, textRect.width()));
}

QString CalcComboBox::SelectedText() const
{
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
}

QRect CalcComboBox::TextRect() const
{
    return rect().marginsRemoved(Theme::ComboTextMargins);
}

void CalcComboBox::showPopup()
{
    // The open list starts at the selected item, which the closed list does
    // not hold as its current one (see MarkClosedList).
    view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
    QComboBox::showPopup();
}

void CalcComboBox::MarkClosedList()
{
    // The closed list marks the selected item as selected too, so that a
    // screen reader finds it among the list's items, not only on opening.
    // Selected, not current: a current item also claims the focus, and a
    // screen reader would take a hidden item for the focused control. Qt
    // 6.8 makes the selected item current whenever the index moves; 6.4
    // does so only when the list opens.
    QItemSelectionModel* rows = view()->selectionModel();
    if (!rows || QtInternals::ComboListShown(*this))
        return;
    rows->select(model()->index(currentIndex(), modelColumn(), rootModelIndex()), QItemSelectionModel::ClearAndSelect);
    rows->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CalcComboBox::OnCurrentIndexChanged(int index)
{
    MarkClosedList();
    if (index == m_lastIndex)
        return;
    m_lastIndex = index;
    emit Change();
}

void ComboItems::clear()
{
    box.clear();
}

void ComboItems::push_back(const std::string& text)
{
    box.addItem(QString::fromStdString(text));
}
