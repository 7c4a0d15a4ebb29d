#include "ui/window/window_builder.h"

#include "core/helper_unit.h"
#include "ui/chart/chart_settings.h"
#include "ui/theme/focus_glow.h"
#include "ui/window/link_opener.h"

#include <QLineEdit>

#include <vector>

namespace {

// A row's value for the page built, or the one value of a row of the window's own.
template <class T>
const T& ValueOn(const PerPage<T>& value, std::optional<PageKind> page)
{
    return page ? value.On(*page) : value.Shared();
}

QRect StoredRect(const WindowNode& node, std::optional<PageKind> page)
{
    return node.StoredPerPage.Differs() ? ValueOn(node.StoredPerPage, page) : node.Stored;
}

const char* NameOf(const WindowNode& node, std::optional<PageKind> page)
{
    return page ? node.Names.On(*page) : node.Names.Own();
}

ChartSettings ChartSettingsOn(PageKind page)
{
    switch (page) {
    case PageKind::StorageTime: return Chart1Settings();
    case PageKind::TimeStorage: return Chart2Settings();
    }
    return {};
}

// What a row docks in or a tab page is added to (`object`, of `container`),
// as the class the table promises (TableIsWellFormed). A root, or a class
// changed against the table, stops the program here by name rather than
// going on through a wrong cast.
template <class T>
T* ContainerAs(QObject* object, const QWidget& container)
{
    auto* as = qobject_cast<T*>(object);
    if (!as)
        qFatal("%s holds no %s", qPrintable(container.objectName()), T::staticMetaObject.className());
    return as;
}

ControlOf<ControlKind::ResultLabel>* CreateResultLabel(const WindowNode& node, QWidget* capsule)
{
    // Hidden until the page first shows a result, which sets its text.
    auto* label = new ControlOf<ControlKind::ResultLabel>(QString(), node.FontPixels, capsule);
    label->hide();
    // Tab reaches a shown result, to hear it or copy it; the capsule around
    // it glows while it has the focus.
    label->setFocusPolicy(Qt::TabFocus);
    Theme::AttachFocusGlow(capsule, label, capsule->height() / 2.0);
    return label;
}

ControlOf<ControlKind::Chart>* CreateChart(const WindowNode& node, PageKind page, QWidget* parent,
                                          const NumberSeparators& separators)
{
    ChartSettings settings = ChartSettingsOn(page);
    settings.DesignSize = StoredRect(node, page).size();
    return new ControlOf<ControlKind::Chart>(std::move(settings), separators, parent);
}

QWidget* CreateWidget(const WindowNode& node, std::optional<PageKind> page, QWidget* parent,
                      const NumberSeparators& separators)
{
    using enum ControlKind;
    const QString text = QString::fromUtf8(ValueOn(node.Texts, page));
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
    case ResultLabel: return CreateResultLabel(node, parent);
    case BrandImage: {
        auto* image = new ControlOf<BrandImage>(text, parent);
        // A picture has no text of its own to be read by.
        image->setAccessibleName(QStringLiteral("%1 web site").arg(QLatin1String(WebSiteAddress)));
        return image;
    }
    case TabControl: return new ControlOf<TabControl>(parent);
    case TabPage: {
        auto* tabPage = new ControlOf<TabPage>;
        ContainerAs<ControlOf<TabControl>>(parent, *parent)->AddPage(tabPage, text);
        return tabPage;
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
    case Chart: return CreateChart(node, page.value(), parent, separators); // a page's (IsWindowTable)
    }
    return nullptr;
}

AlignLayout* LayoutOf(QWidget* container, QSize designSize)
{
    if (QLayout* layout = container->layout())
        return ContainerAs<AlignLayout>(layout, *container);
    return new AlignLayout(container, designSize);
}

} // namespace

std::vector<QWidget*> BuildNodes(std::span<const WindowNode> nodes, std::optional<PageKind> page, QWidget* root,
                                 QSize rootDesignSize, const NumberSeparators& separators)
{
    const auto at = [](auto& rows, int id) -> auto& { return rows[static_cast<std::size_t>(id)]; };
    std::vector<QWidget*> built(nodes.size(), nullptr);
    for (const WindowNode& node : nodes) {
        const char* name = NameOf(node, page);
        if (!name)
            continue; // Absent on this page
        const bool inRoot = node.Parent == TableRoot;
        QWidget* parent = inRoot ? root : at(built, node.Parent);
        QWidget* widget = CreateWidget(node, page, parent, separators);
        widget->setObjectName(QString::fromLatin1(name));
        at(built, node.Id) = widget;
        if (node.Control == ControlKind::TabPage)
            continue; // the tab control places its pages itself
        const QSize parentDesign = inRoot ? rootDesignSize : StoredRect(at(nodes, node.Parent), page).size();
        LayoutOf(parent, parentDesign)->AddWidget(widget, node.Align, StoredRect(node, page), node.Margins);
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
