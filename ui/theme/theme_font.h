#pragma once
// The window's text sizes are set in pixels, not points, so that text takes
// the same room on every screen and desktop setting as the layout was drawn
// for.

#include "ui/theme/theme.h"

class QWidget;

namespace Theme {

// Gives `widget` its own font, `pixels` high, in the family and style it
// would otherwise show; its children inherit it.
void SetFontPixels(QWidget& widget, int pixels = DefaultFontPixels);

} // namespace Theme
