#pragma once
// The window's component tree as data: what each control is, where it docks,
// its designed place and size, its margins and its text. The two calculator
// pages share one table; where they differ, the row carries both values.

#include "ui/window/align_layout.h"

#include <QRect>

#include <array>
#include <span>

enum class NodeType { Panel, Cell, Capsule, Label, LinkLabel, ResultLabel, BrandImage, TabControl, TabPage,
                      Button, FormatCombo, AudioCombo, Spin, Chart };

struct SpinLimits {
    double Min = 0;
    double Max = 0;
    double Value = 0; // as the definition stores it; start-up may replace it
};

struct WindowNode {
    std::array<const char*, 2> Names; // per instance; nullptr where the instance has no such control
    int Parent;                       // row index in the same table; -1 for the table's root widget
    NodeType Type;
    AlignKind Kind = AlignKind::None;
    QRect Stored;
    AlignMargins Margins = {};
    std::array<const char*, 2> Texts = {}; // second entry nullptr: same as the first
    int FontPixels = 12;
    SpinLimits Limits = {};
    int Buddy = -1;                   // row of the input that a row label names
    std::array<QRect, 2> StoredPerInstance = {}; // non-empty: overrides Stored per instance
};

// Header, tagline band, tab control and footer. Built once (instance 0).
std::span<const WindowNode> MainWindowNodes();
inline constexpr QSize MainWindowDesignSize{761, 890};

// One calculator page; instance 0 is "Storage/Time ", instance 1 "Time/Storage".
std::span<const WindowNode> CalculatorPageNodes();
inline constexpr QSize PageDesignSize{757, 662};

// The rows of a page in keyboard focus order: top to bottom, then Calculate
// before Clear Graph.
std::span<const int> CalculatorPageTabOrder();
