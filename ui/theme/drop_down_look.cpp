#include "ui/theme/drop_down_look.h"

#include "ui/platform/platform.h"
#include "ui/theme/qt_internals.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_style.h"
#include "ui/theme/window_fade.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace Theme {

namespace {

// One row of the list: the text from the start, on the highlight bar when
// the row is the one the pointer or the keys are on.
class DropDownRowDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, DropDownHighlight);
        const QRect textRect = option.rect.marginsRemoved(DropDownRowMargins);
        const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                           textRect.width());
        painter->save();
        painter->setFont(option.font);
        painter->setPen(DropDownRowText);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int text = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        return {text + DropDownRowMargins.left() + DropDownRowMargins.right(), DropDownRowHeight};
    }
};

// The popup window fades in each time it opens. Qt hides it at once when it
// closes, and it must go at once: until it is gone it takes every click and
// key. So a picture of it, which takes neither, fades out in its place.
class PopupFades : public QObject {
public:
    PopupFades(QWidget* popup, QComboBox* box)
        : QObject(popup), m_popup(popup), m_box(box), m_in(new WindowFade(popup))
    {
        popup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_popup && event->type() == QEvent::Show) {
            delete m_picture;
            m_in->Start(0, DropDownOpacity);
        } else if (watched == m_popup && event->type() == QEvent::Hide) {
            m_in->Stop();
            // Not when the box goes too (its window closes, or it is being
            // destroyed and the popup with it): nothing is left to picture.
            if (m_box->isVisible())
                FadeOutPicture(m_in->Level());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The picture is a window of its own, made for each close and gone with
    // its fade: screen readers list every window the program keeps.
    void FadeOutPicture(qreal from)
    {
        delete m_picture;
        m_picture = new QLabel(m_box, Qt::ToolTip | Qt::FramelessWindowHint |
                                                            Qt::WindowTransparentForInput |
                                                            Qt::WindowDoesNotAcceptFocus);
        m_picture->setObjectName(QStringLiteral("dropDownPicture"));
        m_picture->setAttribute(Qt::WA_ShowWithoutActivating);
        m_picture->setPixmap(m_popup->grab());
        m_picture->setGeometry(m_popup->geometry());
        auto* fade = new WindowFade(m_picture);
        connect(fade, &WindowFade::Finished, m_picture, &QObject::deleteLater);
        fade->Start(from, 0);
        m_picture->show();
    }

    QWidget* m_popup;
    QComboBox* m_box;
    WindowFade* m_in;
    QPointer<QLabel> m_picture;
};

} // namespace

void ApplyDropDownLook(QComboBox* combo)
{
    combo->setStyle(ThemeStyle::Instance());
    combo->setMaxVisibleItems(DropDownMaxRows);
    combo->setItemDelegate(new DropDownRowDelegate(combo));

    // Qt gives the popup, the list and its scroll bar the application's
    // style, not the box's, and offers no hook to fade the popup.
    QWidget* popup = QtInternals::ComboPopup(*combo);
    popup->setStyle(ThemeStyle::Instance());
    if (Platform::FadesWindows())
        new PopupFades(popup, combo);

    // The style frames the list as wide as its edge and outline, which keeps
    // the rows and the scroll bar inside them. The popup may have been built
    // before the box took the theme's style, for a style that scrolls the
    // list with arrows instead of a bar.
    QAbstractItemView* list = combo->view();
    list->setStyle(ThemeStyle::Instance());
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setMouseTracking(true);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, DropDownListFill);
    palette.setColor(QPalette::Text, DropDownRowText);
    list->setPalette(palette);
    list->setFont(combo->font());
    list->verticalScrollBar()->setStyle(ThemeStyle::Instance());
}

} // namespace Theme
