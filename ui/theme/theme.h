#pragma once
// The window's one look: dark grey surfaces with red accents. Every colour,
// size, radius, margin, line, glow and fade time that the window's controls
// paint with lives here; their painting code reads these and holds no
// literal of its own, so all controls of one kind look alike by
// construction. The result charts are the exception: like a chart library's
// chart, each keeps its own colours in its ChartSettings and its bar palette
// (chart_bar.h), and its layout sizes beside the layout code; only what the
// charts share with the window's controls (the scroll indicator, menus and
// tooltips) comes from here.

#include <QColor>
#include <QMargins>
#include <QSize>

namespace Theme {

// --- Lines ---
// Every outline and highlight line is this wide. An outline "inset n" runs
// n pixels inside its control's edge.
inline constexpr int LineWidth = 1;

// --- Surfaces: window, panels, layout cells, result capsules ---
inline const QColor WindowBackground{0xFF252525u};
inline const QColor PanelFill{0xFF252525u};
inline const QColor PanelOutline{0xFF484848u};
inline const QColor CellFill{0xFF252525u};
inline const QColor CapsuleFill{0xFF333333u};
inline const QColor CapsuleOutline{0xFF000000u};

// --- Tab control and its tabs ---
inline const QColor TabControlFill{0xFF252525u};
inline const QColor TabControlOutline{0xFF858585u};
inline constexpr int TabControlInset = 2;
inline constexpr int TabStripHeight = 49;

// A tab's shape is its box grown or shrunk by these margins (left, top,
// right, bottom; negative grows). Growing 2 to the right makes neighbours
// meet edge to edge; growing 1 downwards lets the tab cover the seam to its
// page; the selected tab starts 2 higher than the others.
inline constexpr QMargins TabSelectedMargins{2, 0, -2, -1};
inline constexpr QMargins TabMargins{2, 2, -2, -1};
inline const QColor TabSelectedFill{0xFF252525u}; // the page colour: the tab merges with its page
inline const QColor TabFill{0xFF565454u};
inline const QColor TabHoverFill{0xFFD40103u};
inline const QColor TabOutline{0xFF858585u};      // top, left and right only
inline constexpr qreal TabCornerRadius = 3;       // top corners only
inline constexpr QMargins TabCaptionMargins{8, 3, 8, 2};
inline const QColor TabCaption{0xFFFFFFFFu};

// --- Text ---
inline constexpr int DefaultFontPixels = 12;
inline const QColor LabelText{0xFFFFFFFFu};

// --- Glows ---
// A glow reaches softness x this many pixels from its control's edge (out
// for the focus glow, in for the pressed glow), strongest at the edge and
// fading with the cube of the distance, so that it has died away before the
// 4 or 5 pixels of room that the layout leaves around a control run out.
inline constexpr qreal GlowReachPerSoftness = 30;

inline const QColor FocusGlow{0xFFFA0300u};
inline constexpr qreal FocusGlowSoftness = 0.2;
inline constexpr qreal FocusGlowOpacity = 0.9;

// --- Push buttons and the spin boxes' step buttons ---
inline constexpr qreal ButtonRadius = 3;
inline const QColor ButtonGradientTop{0xFFE50600u};    // at 0
inline const QColor ButtonGradientMiddle{0xFFBB0D00u}; // at 0.5
inline const QColor ButtonGradientBottom{0xFFB30C00u}; // at 1
inline const QColor ButtonOutline{0xFFB10C00u};
inline const QColor ButtonInnerOutline{0xFFDF0E0Cu};
inline constexpr int ButtonInnerOutlineInset = 1;
// The hover layer covers the whole face. It rests at a trace above zero and
// fades in while the pointer is over a button that is not pressed.
inline const QColor ButtonHoverFill{0xFFF50600u};
inline constexpr qreal ButtonHoverRestOpacity = 0.001;
inline constexpr int ButtonHoverFadeMs = 200;
inline const QColor ButtonPressedGlow{0xFF4F4848u};
inline constexpr qreal ButtonPressedGlowSoftness = 0.4;
inline constexpr qreal ButtonPressedGlowOpacity = 0.9;
inline const QColor ButtonCaption{0xFFE0E0E0u};
inline constexpr QMargins ButtonCaptionMargins{5, 2, 5, 2};

// --- Input fields: combo boxes and spin boxes ---
inline const QColor FieldFill{0xFF000000u};
inline const QColor FieldInnerOutline{0xFF3E3E3Eu};
inline constexpr int FieldInnerOutlineInset = 1;
inline const QColor FieldText{0xFFFFFFFFu};

inline constexpr int ComboArrowStripWidth = 15;     // at the right edge
inline constexpr QSize ComboArrowSize{8, 5};        // a down triangle, centred in the strip
inline const QColor ComboArrow{0xFFFFFFFFu};
inline constexpr QMargins ComboTextMargins{2, 2, 23, 2};

inline constexpr int SpinButtonMargin = 3;          // around each step button
inline constexpr int SpinArrowInset = 6;            // the triangle fills the button less this
inline const QColor SpinArrow{0xFFFFFFFFu};
inline constexpr int SpinTextMargin = 2;
inline const QColor SpinSelection = QColor::fromRgba(0x70F50A0Bu); // QColor(QRgb) would drop the alpha
// A refused character lights the box's outline for a moment.
inline const QColor RefusedKeyOutline{0xFFF50A0Bu};
inline constexpr int RefusedKeyOutlineWidth = 2;
inline constexpr int RefusedKeyCueMs = 600;

// --- Drop-down lists ---
inline constexpr qreal DropDownOpacity = 0.94;
inline constexpr int DropDownFadeMs = 100;
inline constexpr int DropDownFadeSteps = 5;           // one every 20 ms
inline const QColor DropDownFrameFill{0xFF202020u};
inline const QColor DropDownFrameOutline{0xFF000000u};
inline constexpr int DropDownFrameInset = 2;
inline const QColor DropDownListFill{0xFF000000u};
inline const QColor DropDownListOutline{0xFF3E3E3Eu};
inline constexpr int DropDownListOutlineInset = 1;
inline constexpr int DropDownListInset = 2;           // the list's own edge and its outline
inline constexpr int DropDownMaxRows = 8;
inline constexpr int DropDownRowHeight = 19;
inline constexpr QMargins DropDownRowMargins{3, 1, 3, 1};
inline const QColor DropDownRowText{0xFFFFFFFFu};
inline const QColor DropDownHighlight{0xFFF50A0Bu};

inline constexpr int ScrollBarWidth = 16;
inline const QColor ScrollBarTrack{0xFF000000u};
inline const QColor ScrollBarPartFill{0xFFCB0809u};      // arrow buttons and thumb
inline const QColor ScrollBarPartOutline{0xFF640404u};
inline const QColor ScrollBarPartHighlight{0xFFF64D5Bu}; // top and left, just inside the outline
inline const QColor ScrollBarHoverRing{0xFFFF0000u};
inline constexpr int ScrollBarHoverRingWidth = 2;
inline constexpr int ScrollBarHoverRingInset = 2;        // inside the outline and the highlight
inline constexpr int ScrollBarHoverFadeMs = 100;
inline constexpr QSize ScrollBarArrowSize{7, 6};
inline const QColor ScrollBarArrow{0xFFFFFFFFu};

// --- Pop-ups of the window's own: context menus and tooltips ---
// They take the drop-down's frame and highlight, so everything that opens
// over the window looks alike.
inline const QColor PopupFill = DropDownFrameFill;
inline const QColor PopupOutline = DropDownListOutline;
inline const QColor PopupText = DropDownRowText;
inline const QColor PopupHighlight = DropDownHighlight;
inline const QColor PopupDisabledText{0xFF7A7A7Au};

// --- The charts' scroll indicator: where the bars in view stand among all ---
inline const QColor ChartScrollTrack = PanelOutline;
inline const QColor ChartScrollThumb = ScrollBarPartFill;

} // namespace Theme
