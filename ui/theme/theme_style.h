#pragma once
// The few widget-style answers that the themed controls need and that no
// style sheet can give: a drop-down list that opens below its box and keeps
// to a row limit (some styles open it over the box and ignore the limit),
// no frame of the style's own around the list, and the scroll bar's width.
// Everything else is left to Fusion, the same on every desktop.

#include <QProxyStyle>

class ThemeStyle : public QProxyStyle {
public:
    // One for the application, made on first use and owned by it.
    static ThemeStyle* Instance();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    ThemeStyle();
};
