#include "ui/window/window_builder.h"

#include "core/helper_unit.h"
#include "ui/chart/bar_chart.h"
#include "ui/chart/chart_settings.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/window/brand_image.h"
#include "ui/window/calc_button.h"
#include "ui/window/calc_label.h"
#include "ui/window/link_opener.h"
#include "ui/window/shapes.h"
#include "ui/window/tab_control.h"

#include <QLineEdit>

#include <vector>

namespace {

QRect StoredRect(const WindowNode& node, int instance)
{
    const QRect& own = node.StoredPerInstance[static_cast<std::size_t>(instance)];
    return own.isEmpty() ? node.Stored : own;
}

QString TextOf(const WindowNode& node, int instance)
{
    const char* text = node.Texts[static_cast<std::size_t>(instance)];
    return QString::fromUtf8(text ? text : node.Texts[0]);
}

QWidget* CreateWidget(const WindowNode& node, int instance, QWidget* parent, const NumberSeparators& separators)
{
    const QString text = TextOf(node, instance);
    switch (node.Type) {
    case NodeType::Panel: return new ShapeWidget(ShapeWidget::Shape::Panel, parent);
    case NodeType::Cell: return new ShapeWidget(ShapeWidget::Shape::Cell, parent);
    case NodeType::Capsule: return new ShapeWidget(ShapeWidget::Shape::Capsule, parent);
    case NodeType::Label:
    case NodeType::LinkLabel: {
        auto* label = new CalcLabel(text, node.FontPixels, parent);
        label->SetClickable(node.Type == NodeType::LinkLabel);
        return label;
    }
    case NodeType::ResultLabel: {
        // Hidden until the page first shows a result, which sets its text.
        auto* label = new CalcLabel(QString(), node.FontPixels, parent);
        label->hide();
        return label;
    }
    case NodeType::BrandImage: {
        auto* image = new BrandImage(text, parent);
        // A picture has no text of its own to be read by.
        image->setAccessibleName(QObject::tr("%1 web site").arg(QLatin1String(WebSiteAddress)));
        return image;
    }
    case NodeType::TabControl: return new CalcTabControl(parent);
    case NodeType::TabPage: {
        auto* page = new QWidget;
        static_cast<CalcTabControl*>(parent)->AddPage(page, text);
        return page;
    }
    case NodeType::Button: return new CalcButton(text, parent);
    case NodeType::FormatCombo: return new CalcComboBox(parent);
    case NodeType::AudioCombo: {
        auto* combo = new CalcComboBox(parent);
        for (std::string_view option : AudioChannelOptions)
            combo->addItem(QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size())));
        return combo;
    }
    case NodeType::Spin: {
        auto* spin = new CalcSpinBox(parent);
        spin->SetRange(node.Limits.Min, node.Limits.Max);
        spin->SetValue(node.Limits.Value);
        return spin;
    }
    case NodeType::Chart:
        return new BarChart(instance == 0 ? Chart1Settings() : Chart2Settings(), separators, parent);
    }
    return nullptr;
}

AlignLayout* LayoutOf(QWidget* container, QSize designSize)
{
    if (auto* layout = static_cast<AlignLayout*>(container->layout()))
        return layout;
    return new AlignLayout(container, designSize);
}

} // namespace

std::vector<QWidget*> BuildNodes(std::span<const WindowNode> nodes, int instance, QWidget* root, QSize rootDesignSize,
                const NumberSeparators& separators)
{
    std::vector<QWidget*> built(nodes.size(), nullptr);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const WindowNode& node = nodes[i];
        const char* name = node.Names[static_cast<std::size_t>(instance)];
        if (!name)
            continue;
        QWidget* parent = node.Parent < 0 ? root : built[static_cast<std::size_t>(node.Parent)];
        QWidget* widget = CreateWidget(node, instance, parent, separators);
        widget->setObjectName(QString::fromLatin1(name));
        built[i] = widget;
        if (node.Type == NodeType::TabPage)
            continue; // the tab control places its pages itself
        const QSize parentDesign = node.Parent < 0 ? rootDesignSize : nodes[static_cast<std::size_t>(node.Parent)].Stored.size();
        LayoutOf(parent, parentDesign)->AddWidget(widget, node.Kind, StoredRect(node, instance), node.Margins);
    }
    // A row label names its input, for the keyboard (buddy) and for screen readers.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].Buddy < 0 || !built[i])
            continue;
        auto* label = static_cast<CalcLabel*>(built[i]);
        QWidget* input = built[static_cast<std::size_t>(nodes[i].Buddy)];
        label->setBuddy(input);
        // A spin box's text field holds the focus, so that is what a screen
        // reader reads; the box around it stays an unnamed container, so
        // that the label is not read twice.
        if (auto* spin = qobject_cast<CalcSpinBox*>(input))
            spin->Editor()->setAccessibleName(label->text());
        else
            input->setAccessibleName(label->text());
    }
    return built;
}
