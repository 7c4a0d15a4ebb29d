#pragma once
// The window's colours and sizes, in one place. Widgets read these; no colour
// literal belongs anywhere else in the window's code.

#include <QColor>

namespace Theme {

inline const QColor WindowBackground{0xFF252525u};
inline const QColor PanelFill{0xFF252525u};
inline const QColor PanelOutline{0xFF484848u};
inline const QColor CellFill{0xFF252525u};
inline const QColor CapsuleFill{0xFF333333u};
inline const QColor CapsuleOutline{0xFF000000u};
inline const QColor TabControlFill{0xFF252525u};
inline const QColor TabControlOutline{0xFF858585u};
inline const QColor LabelText{0xFFFFFFFFu};

inline constexpr int DefaultFontPixels = 12;
inline constexpr int TabControlInset = 2;
inline constexpr int TabStripHeight = 49;

} // namespace Theme
