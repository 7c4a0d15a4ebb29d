#include "ui/theme/theme_style.h"

#include "ui/theme/theme.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QStyleFactory>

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
        return QFrame::NoFrame;
    case SH_ComboBox_ListMouseTracking:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ScrollBarExtent)
        return Theme::ScrollBarWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
