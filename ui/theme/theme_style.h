#pragma once
// The widget style of the combo boxes and their drop-downs: Fusion, the same
// on every desktop, with the theme's answers where the drop-down needs them.
// It opens the list below its box and keeps it to its row limit (some styles
// open it over the box and ignore the limit), frames the popup and its list
// in the theme's colours and widths, and draws the red scroll bar. It also
// draws the tabs of the tab strip.
//
// Qt styles the popup, its list and the list's scroll bar with their own
// style, not the box's: ApplyDropDownLook hands them this one.

#include <QProxyStyle>

class ThemeStyle : public QProxyStyle {
    Q_OBJECT
public:
    // One for the application, made on first use and owned by it.
    static ThemeStyle* Instance();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    ThemeStyle();
};
