#include "ui/window/window_builder.h"

#include "core/helper_unit.h"
#include "ui/chart/chart_settings.h"
#include "ui/theme/focus_glow.h"
#include "ui/window/link_opener.h"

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
    using enum ControlKind;
    const QString text = TextOf(node, instance);
    switch (node.Control) {
    case Panel: return new ControlOf<Panel>(ShapeWidget::Shape::Panel, parent);
    case Cell: return new ControlOf<Cell>(ShapeWidget::Shape::Cell, parent);
    case Capsule: return new ControlOf<Capsule>(ShapeWidget::Shape::Capsule, parent);
    case Label:
    case LinkLabel: {
        auto* label = new ControlOf<Label>(text, node.FontPixels, parent);
        label->SetClickable(node.Control == LinkLabel);
        return label;
    }
    case ResultLabel: {
        // Hidden until the page first shows a result, which sets its text.
        auto* label = new ControlOf<ResultLabel>(QString(), node.FontPixels, parent);
        label->hide();
        // Tab reaches a shown result, to hear it or copy it; the capsule
        // around it glows while it has the focus.
        label->setFocusPolicy(Qt::TabFocus);
        Theme::AttachFocusGlow(parent, label, parent->height() / 2.0);
        return label;
    }
    case BrandImage: {
        auto* image = new ControlOf<BrandImage>(text, parent);
        // A picture has no text of its own to be read by.
        image->setAccessibleName(QStringLiteral("%1 web site").arg(QLatin1String(WebSiteAddress)));
        return image;
    }
    case TabControl: return new ControlOf<TabControl>(parent);
    case TabPage: {
        auto* page = new ControlOf<TabPage>;
        static_cast<ControlOf<TabControl>*>(parent)->AddPage(page, text);
        return page;
    }
    case Button: return new ControlOf<Button>(text, parent);
    case FormatCombo: return new ControlOf<FormatCombo>(parent);
    case AudioCombo: {
        auto* combo = new ControlOf<AudioCombo>(parent);
        for (std::string_view option : AudioChannelOptions)
            combo->addItem(QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size())));
        return combo;
    }
    case Spin: {
        auto* spin = new ControlOf<Spin>(parent);
        spin->SetRange(node.Limits.Min, node.Limits.Max);
        spin->SetValue(node.Limits.Value);
        return spin;
    }
    case Chart: {
        ChartSettings settings = instance == 0 ? Chart1Settings() : Chart2Settings();
        settings.DesignSize = StoredRect(node, instance).size();
        return new ControlOf<Chart>(std::move(settings), separators, parent);
    }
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
    const auto at = [](auto& rows, int id) -> auto& { return rows[static_cast<std::size_t>(id)]; };
    std::vector<QWidget*> built(nodes.size(), nullptr);
    for (const WindowNode& node : nodes) {
        const char* name = node.Names[static_cast<std::size_t>(instance)];
        if (!name)
            continue;
        const bool inRoot = node.Parent == TableRoot;
        QWidget* parent = inRoot ? root : at(built, node.Parent);
        QWidget* widget = CreateWidget(node, instance, parent, separators);
        widget->setObjectName(QString::fromLatin1(name));
        at(built, node.Id) = widget;
        if (node.Control == ControlKind::TabPage)
            continue; // the tab control places its pages itself
        const QSize parentDesign = inRoot ? rootDesignSize : StoredRect(at(nodes, node.Parent), instance).size();
        LayoutOf(parent, parentDesign)->AddWidget(widget, node.Align, StoredRect(node, instance), node.Margins);
    }
    // A row label names its input, for the keyboard (buddy) and for screen readers.
    for (const WindowNode& node : nodes) {
        if (node.Buddy == NoBuddy || !at(built, node.Id))
            continue;
        auto* label = static_cast<ControlOf<ControlKind::Label>*>(at(built, node.Id));
        QWidget* input = at(built, node.Buddy);
        label->setBuddy(input);
        // A spin box's text field holds the focus, so that is what a screen
        // reader reads; the box around it stays an unnamed container, so
        // that the label is not read twice.
        if (auto* spin = qobject_cast<CalcSpinBox*>(input))
            spin->Editor()->setAccessibleName(label->text());
        else
            input->setAccessibleName(label->text());
    }
    // Widgets made inside a container that is already showing stay hidden
    // until shown; their own children show with them.
    if (root->isVisible()) {
        root->layout()->activate();
        for (const WindowNode& node : nodes)
            if (node.Parent == TableRoot && at(built, node.Id))
                at(built, node.Id)->show();
    }
    return built;
}
