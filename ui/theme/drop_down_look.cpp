#include "ui/theme/drop_down_look.h"

#include "ui/theme/hover_fade.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"
#include "ui/theme/theme_style.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <array>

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

// The popup window: its frame, and the fade-in each time it opens.
class PopupLook : public QObject {
public:
    explicit PopupLook(QWidget* popup)
        : QObject(popup), m_popup(popup), m_fade(popup, QByteArrayLiteral("windowOpacity"))
    {
        m_fade.setStartValue(qreal(0));
        m_fade.setEndValue(DropDownOpacity);
        m_fade.setDuration(DropDownFadeMs);
        popup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_popup && event->type() == QEvent::Show) {
            if (CanFade()) {
                m_popup->setWindowOpacity(0);
                m_fade.start();
            } else {
                m_popup->setWindowOpacity(DropDownOpacity);
            }
        } else if (watched == m_popup && event->type() == QEvent::Paint) {
            QPainter p(m_popup);
            p.fillRect(m_popup->rect(), DropDownFrameFill);
            p.setPen(DropDownFrameOutline);
            p.drawRect(m_popup->rect().adjusted(0, 0, -1, -1));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Platforms that show no windows (tests, screenshots) cannot fade one and
    // warn at every step.
    static bool CanFade()
    {
        const QString platform = QGuiApplication::platformName();
        return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    }

    QWidget* m_popup;
    QPropertyAnimation m_fade;
};

// The list's own frame: black, with the inner outline.
class ListFrameLook : public QObject {
public:
    explicit ListFrameLook(QFrame* list) : QObject(list), m_list(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::Paint) {
            QPainter p(m_list);
            p.fillRect(m_list->rect(), DropDownListFill);
            p.setPen(DropDownListOutline);
            p.drawRect(m_list->rect().adjusted(1, 1, -2, -2));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFrame* m_list;
};

// A vertical scroll bar drawn in the theme's red, each part (the two arrow
// buttons and the thumb) with a ring that fades in under the pointer. The
// parts' places come from the bar's style, as its clicks do.
class ScrollBarLook : public QObject {
public:
    explicit ScrollBarLook(QScrollBar* bar) : QObject(bar), m_bar(bar)
    {
        for (std::size_t i = 0; i < m_rings.size(); ++i) {
            const QStyle::SubControl part = Parts[i];
            m_rings[i] = new HoverFade(0, ScrollBarHoverFadeMs, [this, part] { m_bar->update(PartRect(part)); }, this);
        }
        bar->setAttribute(Qt::WA_Hover);
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_bar)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Paint:
            Paint();
            return true;
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            Hover(static_cast<QHoverEvent*>(event)->position().toPoint());
            break;
        case QEvent::HoverLeave:
        case QEvent::Hide:
            Hover(QPoint(-1, -1));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr std::array<QStyle::SubControl, 3> Parts{QStyle::SC_ScrollBarSubLine,
                                                             QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider};

    QStyleOptionSlider Option() const
    {
        QStyleOptionSlider opt;
        opt.initFrom(m_bar);
        opt.subControls = QStyle::SC_All;
        opt.orientation = m_bar->orientation();
        if (opt.orientation == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        opt.minimum = m_bar->minimum();
        opt.maximum = m_bar->maximum();
        opt.sliderPosition = m_bar->sliderPosition();
        opt.sliderValue = m_bar->value();
        opt.singleStep = m_bar->singleStep();
        opt.pageStep = m_bar->pageStep();
        opt.upsideDown = m_bar->invertedAppearance();
        return opt;
    }

    QRect PartRect(QStyle::SubControl part) const
    {
        const QStyleOptionSlider opt = Option();
        return m_bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, m_bar);
    }

    void Hover(QPoint pos)
    {
        const QStyleOptionSlider opt = Option();
        const QStyle::SubControl over = m_bar->rect().contains(pos)
            ? m_bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, pos, m_bar)
            : QStyle::SC_None;
        for (std::size_t i = 0; i < Parts.size(); ++i)
            m_rings[i]->SetHovered(Parts[i] == over);
    }

    void Paint()
    {
        QPainter p(m_bar);
        p.fillRect(m_bar->rect(), ScrollBarTrack);
        const bool vertical = m_bar->orientation() == Qt::Vertical;
        const std::array<Qt::ArrowType, 3> arrows{vertical ? Qt::UpArrow : Qt::LeftArrow,
                                                  vertical ? Qt::DownArrow : Qt::RightArrow, Qt::NoArrow};
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            const QRect r = PartRect(Parts[i]);
            if (r.isEmpty())
                continue;
            PaintPart(p, r, m_rings[i]->Level());
            if (arrows[i] != Qt::NoArrow) {
                const QSize size = vertical ? ScrollBarArrowSize : ScrollBarArrowSize.transposed();
                PaintTriangle(p, CentredRect(r, size), arrows[i], ScrollBarArrow);
            }
        }
    }

    static void PaintPart(QPainter& p, const QRect& r, qreal ring)
    {
        p.fillRect(r, ScrollBarPartFill);
        p.setPen(ScrollBarPartOutline);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(ScrollBarPartHighlight);
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        if (ring > 0) {
            QColor color = ScrollBarHoverRing;
            color.setAlphaF(static_cast<float>(ring));
            const int w = ScrollBarHoverRingWidth;
            const QRect inner = r.adjusted(2, 2, -2, -2);
            QRegion band(inner);
            band -= inner.adjusted(w, w, -w, -w);
            for (const QRect& piece : band)
                p.fillRect(piece, color);
        }
    }

    QScrollBar* m_bar;
    std::array<HoverFade*, 3> m_rings{};
};

void ApplyScrollBarLook(QScrollBar* bar)
{
    bar->setStyle(ThemeStyle::Instance());
    new ScrollBarLook(bar);
}

} // namespace

void ApplyDropDownLook(QComboBox* combo)
{
    combo->setStyle(ThemeStyle::Instance());
    combo->setMaxVisibleItems(DropDownMaxRows);
    combo->setItemDelegate(new DropDownRowDelegate(combo));

    // Asking for the view builds the popup that holds it.
    QAbstractItemView* list = combo->view();
    QWidget* popup = list->parentWidget();
    if (auto* frame = qobject_cast<QFrame*>(popup))
        frame->setFrameStyle(QFrame::NoFrame);
    popup->setContentsMargins(DropDownFrameInset, DropDownFrameInset, DropDownFrameInset, DropDownFrameInset);
    new PopupLook(popup);

    // A plain frame as wide as the list's edge and outline keeps the rows
    // and the scroll bar inside them; the frame's own drawing is replaced.
    // The popup may have been built before the box took the theme's style,
    // for a style that scrolls the list with arrows instead of a bar.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setMouseTracking(true);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(DropDownListInset);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, DropDownListFill);
    palette.setColor(QPalette::Text, DropDownRowText);
    list->setPalette(palette);
    list->setFont(combo->font());
    new ListFrameLook(list);
    ApplyScrollBarLook(list->verticalScrollBar());
}

} // namespace Theme
