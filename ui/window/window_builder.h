#pragma once
// Builds widgets from a table of WindowNode rows: creates each control, names
// it, applies its stored settings and docks it in its parent's AlignLayout.
// The class each kind of row is built as has one home, ControlClass, so a
// row's widget is read back as its own class without a lookup or a check.

#include "core/number_text.h"
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/brand_image.h"
#include "ui/window/calc_button.h"
#include "ui/window/calc_label.h"
#include "ui/window/shapes.h"
#include "ui/window/tab_control.h"
#include "ui/window/window_definition.h"

#include <optional>
#include <vector>

template <ControlKind> struct ControlClass;
template <> struct ControlClass<ControlKind::Panel> { using Type = ShapeWidget; };
template <> struct ControlClass<ControlKind::Cell> { using Type = ShapeWidget; };
template <> struct ControlClass<ControlKind::Capsule> { using Type = ShapeWidget; };
template <> struct ControlClass<ControlKind::Label> { using Type = CalcLabel; };
template <> struct ControlClass<ControlKind::LinkLabel> { using Type = CalcLabel; };
template <> struct ControlClass<ControlKind::ResultLabel> { using Type = CalcLabel; };
template <> struct ControlClass<ControlKind::BrandImage> { using Type = BrandImage; };
template <> struct ControlClass<ControlKind::TabControl> { using Type = CalcTabControl; };
template <> struct ControlClass<ControlKind::TabPage> { using Type = QWidget; };
template <> struct ControlClass<ControlKind::Button> { using Type = CalcButton; };
template <> struct ControlClass<ControlKind::FormatCombo> { using Type = CalcComboBox; };
template <> struct ControlClass<ControlKind::AudioCombo> { using Type = CalcComboBox; };
template <> struct ControlClass<ControlKind::Spin> { using Type = CalcSpinBox; };
template <> struct ControlClass<ControlKind::Chart> { using Type = BarChart; };

template <ControlKind Kind>
using ControlOf = typename ControlClass<Kind>::Type;

// The widgets of one built table, by row id (nullptr for rows that the
// page built does not have).
template <const auto& Nodes>
class BuiltTable {
public:
    explicit BuiltTable(std::vector<QWidget*> widgets) : m_widgets(std::move(widgets)) {}

    // The widget of row `Row`, as the class its kind of row is built as.
    template <int Row>
    ControlOf<Nodes[Row].Control>* Get() const
    {
        return static_cast<ControlOf<Nodes[Row].Control>*>(m_widgets[Row]);
    }

    // The widgets of every row of kind `Kind`, in table order.
    template <ControlKind Kind>
    std::vector<ControlOf<Kind>*> AllOf() const
    {
        std::vector<ControlOf<Kind>*> found;
        for (const WindowNode& node : Nodes)
            if (node.Control == Kind && m_widgets[static_cast<std::size_t>(node.Id)])
                found.push_back(static_cast<ControlOf<Kind>*>(m_widgets[static_cast<std::size_t>(node.Id)]));
        return found;
    }

    QWidget* At(int row) const { return m_widgets[static_cast<std::size_t>(row)]; }

private:
    std::vector<QWidget*> m_widgets;
};

// Builds the rows of `nodes` under `root`, whose designed size is
// `rootDesignSize`: the window's own rows when `page` is empty, else the
// rows `page` has. Into a root that is already showing, the new widgets are
// shown and laid out.
std::vector<QWidget*> BuildNodes(std::span<const WindowNode> nodes, std::optional<PageKind> page, QWidget* root,
                                 QSize rootDesignSize, const NumberSeparators& separators);

template <const auto& Nodes>
    requires(IsWindowTable(Nodes))
BuiltTable<Nodes> BuildTable(QWidget* root, QSize rootDesignSize, const NumberSeparators& separators)
{
    return BuiltTable<Nodes>(BuildNodes(Nodes, std::nullopt, root, rootDesignSize, separators));
}

template <const auto& Nodes>
    requires(IsPageTable(Nodes))
BuiltTable<Nodes> BuildTable(PageKind page, QWidget* root, QSize rootDesignSize, const NumberSeparators& separators)
{
    return BuiltTable<Nodes>(BuildNodes(Nodes, page, root, rootDesignSize, separators));
}
