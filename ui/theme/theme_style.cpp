#include "ui/theme/theme_style.h"

#include "ui/theme/scroll_bar_look.h"
#include "ui/theme/tab_look.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_paint.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QStyleOptionTab>

namespace {

// The styled frames this style draws: the popup window, and the list inside
// it (the only window and the only scroll area that take this style).
enum class Frame { None, Popup, List };

Frame FrameOf(const QWidget* widget)
{
    if (qobject_cast<const QAbstractScrollArea*>(widget))
        return Frame::List;
    return widget && widget->isWindow() ? Frame::Popup : Frame::None;
}

} // namespace

ThemeStyle::ThemeStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

ThemeStyle* ThemeStyle::Instance()
{
    static QPointer<ThemeStyle> instance;
    if (!instance) {
        instance = new ThemeStyle;
        instance->setParent(qApp);
    }
    return instance;
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        return 0;
    case SH_ComboBox_PopupFrameStyle:
        return QFrame::StyledPanel | QFrame::Plain;
    case SH_ComboBox_ListMouseTracking:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return Theme::ScrollBarWidth;
    case PM_DefaultFrameWidth:
        switch (FrameOf(widget)) {
        case Frame::Popup:
            return Theme::DropDownFrameInset;
        case Frame::List:
            return Theme::DropDownListInset;
        case Frame::None:
            break;
        }
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTab && tab)
        Theme::PaintTab(*painter, *tab);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const Frame frame = element == PE_Frame ? FrameOf(widget) : Frame::None;
    if (frame == Frame::None) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fill and a 1-pixel outline: on the edge for the popup, inset 1 for the list.
    const QRect r = option->rect;
    painter->save();
    if (frame == Frame::List) {
        painter->fillRect(r, Theme::DropDownListFill);
        painter->setPen(QPen(Theme::DropDownListOutline, Theme::LineWidth));
        painter->drawRect(Theme::OutlineRect(r, Theme::DropDownListOutlineInset));
    } else {
        painter->fillRect(r, Theme::DropDownFrameFill);
        painter->setPen(QPen(Theme::DropDownFrameOutline, Theme::LineWidth));
        painter->drawRect(Theme::OutlineRect(r));
    }
    painter->restore();
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    Theme::PaintScrollBar(*painter, *slider, *this, widget, Theme::ScrollBarRings::Of(widget));
}

void ThemeStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (auto* bar = qobject_cast<QScrollBar*>(widget); bar && !Theme::ScrollBarRings::Of(bar)) {
        bar->setAttribute(Qt::WA_Hover);
        new Theme::ScrollBarRings(bar);
    }
}

void ThemeStyle::unpolish(QWidget* widget)
{
    delete Theme::ScrollBarRings::Of(qobject_cast<QScrollBar*>(widget));
    QProxyStyle::unpolish(widget);
}
