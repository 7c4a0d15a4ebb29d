#include "ui/theme/theme_font.h"

#include <QWidget>

namespace Theme {

void SetFontPixels(QWidget& widget, int pixels)
{
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

} // namespace Theme
