#pragma once
// The window's component tree as data: what each control is, where it docks,
// its designed place and size, its margins and its text. The two calculator
// pages share one table; where they differ, the row carries both values, and
// a control only one page has is marked Absent on the other.
//
// Rows name each other by id (Parent, Buddy), and the tables are checked at
// compile time: each row stands at the place its id names, a parent comes
// before its children and can hold them, and a page row names its control on
// both pages. A row inserted without its id, in the wrong place, or with a
// page forgotten, does not build.

#include "core/input_limits.h"
#include "ui/theme/theme.h"
#include "ui/window/align_layout.h"
#include "ui/window/link_opener.h"

#include <QRect>

#include <cstddef>
#include <span>

enum class ControlKind { Panel, Cell, Capsule, Label, LinkLabel, ResultLabel, BrandImage, TabControl, TabPage,
                         Button, FormatCombo, AudioCombo, Spin, Chart };

// The calculator pages, in the order of their tabs.
enum class PageKind { StorageTime, TimeStorage };
inline constexpr PageKind AllPageKinds[] = {PageKind::StorageTime, PageKind::TimeStorage};

// A row's value on each page: given once, both pages share it.
template <class T>
class PerPage {
public:
    constexpr PerPage() = default;
    constexpr PerPage(T shared) : m_storageTime(shared), m_timeStorage(shared) {}
    constexpr PerPage(T storageTime, T timeStorage)
        : m_storageTime(storageTime), m_timeStorage(timeStorage), m_differs(true) {}

    constexpr const T& On(PageKind page) const
    {
        return page == PageKind::StorageTime ? m_storageTime : m_timeStorage;
    }
    // The value outside the pages, where the two sides are one.
    constexpr const T& Shared() const { return m_storageTime; }
    constexpr bool Differs() const { return m_differs; }

private:
    T m_storageTime{};
    T m_timeStorage{};
    bool m_differs = false;
};

// Stands for the name of a control that only the other page has.
struct NotOnThisPage {};
inline constexpr NotOnThisPage Absent{};

// A row's object names: one for a control of the window's own, or one for
// each page, where a page without the control says so with Absent. There is
// no default and no null name, so a row cannot leave a page out unnoticed.
class RowNames {
public:
    constexpr RowNames(const char* own) : m_names{own, own} {}
    constexpr RowNames(const char* storageTime, const char* timeStorage)
        : m_names{storageTime, timeStorage}, m_perPage(true) {}
    constexpr RowNames(const char* storageTime, NotOnThisPage) : m_names{storageTime, nullptr}, m_perPage(true) {}
    constexpr RowNames(NotOnThisPage, const char* timeStorage) : m_names{nullptr, timeStorage}, m_perPage(true) {}
    RowNames(std::nullptr_t) = delete;
    RowNames(const char*, std::nullptr_t) = delete;
    RowNames(std::nullptr_t, const char*) = delete;

    // nullptr where the page has no such control.
    constexpr const char* On(PageKind page) const { return m_names.On(page); }
    constexpr const char* Own() const { return m_names.Shared(); }
    constexpr bool IsPerPage() const { return m_perPage; }

private:
    PerPage<const char*> m_names;
    bool m_perPage = false;
};

struct SpinLimits {
    double Min = 0;
    double Max = 0;
    double Value = 0; // as the definition stores it; start-up may replace it
};

// Ids of the rows of either table; the root widget of a table is no row.
inline constexpr int TableRoot = -1;
inline constexpr int NoBuddy = -1;

struct WindowNode {
    int Id;
    int Parent;                       // the id of a row before this one, or TableRoot
    ControlKind Control;
    RowNames Names;
    AlignKind Align = AlignKind::AsDesigned;
    QRect Stored = {};
    PerPage<QRect> StoredPerPage = {}; // where it differs, it replaces Stored
    AlignMargins Margins = {};
    PerPage<const char*> Texts = {};
    int FontPixels = Theme::DefaultFontPixels;
    SpinLimits Limits = {};
    int Buddy = NoBuddy;              // the input that a row label names
};

// Whether a row of kind `kind` holds rows docked in its AlignLayout.
constexpr bool DocksRows(ControlKind kind)
{
    using enum ControlKind;
    return kind == Panel || kind == Cell || kind == Capsule || kind == TabPage;
}

// True when every row stands at the index its id names and comes after its
// parent, and only label rows name a buddy, a row of the same table. A tab
// page's parent is a tab control, which holds nothing else; every other row
// docks in the root or in a row that docks rows.
constexpr bool TableIsWellFormed(std::span<const WindowNode> nodes)
{
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        const WindowNode& node = nodes[static_cast<std::size_t>(i)];
        if (node.Id != i || node.Parent >= i || node.Parent < TableRoot)
            return false;
        if (node.Buddy != NoBuddy && (node.Control != ControlKind::Label || node.Buddy < 0 || node.Buddy >= count))
            return false;
        const bool inRoot = node.Parent == TableRoot;
        const ControlKind parent = inRoot ? ControlKind::Panel : nodes[static_cast<std::size_t>(node.Parent)].Control;
        if (node.Control == ControlKind::TabPage ? parent != ControlKind::TabControl : !DocksRows(parent))
            return false;
    }
    return true;
}

// True for a table of the window's own rows, built once: one name and one
// value of each kind per row, and no chart (a chart belongs to a page).
constexpr bool IsWindowTable(std::span<const WindowNode> nodes)
{
    for (const WindowNode& node : nodes)
        if (node.Names.IsPerPage() || node.Texts.Differs() || node.StoredPerPage.Differs()
            || node.Control == ControlKind::Chart)
            return false;
    return true;
}

// True for a table built once for each page: every row names its control on
// both pages or marks it Absent on one, and a control a page has sits in a
// parent that page has too.
constexpr bool IsPageTable(std::span<const WindowNode> nodes)
{
    for (const WindowNode& node : nodes) {
        if (!node.Names.IsPerPage())
            return false;
        for (const PageKind page : AllPageKinds)
            if (node.Names.On(page) && node.Parent != TableRoot
                && !nodes[static_cast<std::size_t>(node.Parent)].Names.On(page))
                return false;
    }
    return true;
}

// Header, tagline band, tab control and footer, built once.
namespace MainRow {
enum Id : int {
    Header, Title, WordMark, AddressLink, HeaderIndent,
    TabArea, Tabs, StoragePage, TimePage,
    Footer, CameraEmblem, DiskEmblem, TapeEmblem, MonitorEmblem, PlayEmblem,
    TaglineBand, Tagline,
};
} // namespace MainRow

inline constexpr QSize MainWindowDesignSize{761, 890};

namespace MainTable {

using enum ControlKind;
using enum AlignKind;
using namespace MainRow;

inline constexpr const char* TaglineText = "Exact storage planning for every recording format";

inline constexpr WindowNode Nodes[] = {
    {.Id = Header, .Parent = TableRoot, .Control = Panel, .Names = {"Panel1"}, .Align = Top, .Stored = {0, 0, 761, 49}},
    {.Id = Title, .Parent = Header, .Control = Label, .Names = {"Label3"}, .Stored = {167, 13, 153, 23},
     .Texts = {"Storage Calculator"}, .FontPixels = 16},
    // The plain pictures; the brand image finds the ones drawn for other scales beside them.
    {.Id = WordMark, .Parent = Header, .Control = BrandImage, .Names = {"TMSFMXBitmap1"}, .Align = Left,
     .Stored = {17, 0, 136, 49}, .Texts = {":/brand/wordmark.png"}},
    {.Id = AddressLink, .Parent = Header, .Control = LinkLabel, .Names = {"Label4"}, .Align = Right,
     .Stored = {608, 0, 153, 49}, .Texts = {WebSiteAddress}, .FontPixels = 20},
    {.Id = HeaderIndent, .Parent = Header, .Control = Panel, .Names = {"Panel8"}, .Align = Left, .Stored = {0, 0, 17, 49}},
    {.Id = TabArea, .Parent = TableRoot, .Control = Panel, .Names = {"Panel3"}, .Align = Client, .Stored = {0, 97, 761, 715}},
    {.Id = Tabs, .Parent = TabArea, .Control = TabControl, .Names = {"TabControl1"}, .Align = Client,
     .Stored = {0, 0, 761, 715}},
    {.Id = StoragePage, .Parent = Tabs, .Control = TabPage, .Names = {"TabItem1"}, .Stored = {2, 51, 757, 662},
     .Texts = {"Storage/Time "}},
    {.Id = TimePage, .Parent = Tabs, .Control = TabPage, .Names = {"TabItem2"}, .Stored = {2, 51, 757, 662},
     .Texts = {"Time/Storage"}},
    {.Id = Footer, .Parent = TableRoot, .Control = Panel, .Names = {"Panel4"}, .Align = Bottom, .Stored = {0, 812, 761, 78}},
    {.Id = CameraEmblem, .Parent = Footer, .Control = BrandImage, .Names = {"TMSFMXBitmap2"}, .Align = Left,
     .Stored = {0, 0, 113, 78}, .Texts = {":/brand/emblem-camera.png"}},
    {.Id = DiskEmblem, .Parent = Footer, .Control = BrandImage, .Names = {"TMSFMXBitmap4"}, .Align = Center,
     .Stored = {280, 0, 136, 78}, .Texts = {":/brand/emblem-disk.png"}},
    {.Id = TapeEmblem, .Parent = Footer, .Control = BrandImage, .Names = {"TMSFMXBitmap5"}, .Align = Left,
     .Stored = {113, 0, 128, 78}, .Texts = {":/brand/emblem-tape.png"}},
    {.Id = MonitorEmblem, .Parent = Footer, .Control = BrandImage, .Names = {"TMSFMXBitmap6"}, .Align = Right,
     .Stored = {456, 0, 169, 78}, .Texts = {":/brand/emblem-monitor.png"}},
    {.Id = PlayEmblem, .Parent = Footer, .Control = BrandImage, .Names = {"TMSFMXBitmap3"}, .Align = Right,
     .Stored = {625, 0, 136, 78}, .Texts = {":/brand/emblem-play.png"}},
    {.Id = TaglineBand, .Parent = TableRoot, .Control = Panel, .Names = {"Panel7"}, .Align = Top,
     .Stored = {0, 49, 761, 48}},
    {.Id = Tagline, .Parent = TaglineBand, .Control = LinkLabel, .Names = {"Label9"}, .Align = Center,
     .Stored = {44, 3, 673, 41}, .Texts = {TaglineText}, .FontPixels = 17},
};
static_assert(TableIsWellFormed(Nodes) && IsWindowTable(Nodes));

} // namespace MainTable

// One calculator page, built once for each PageKind.
namespace PageRow {
enum Id : int {
    Controls, ButtonBar, ClearGraph, Calculate, ResultBar, TotalCapsule, TotalResult, RateCapsule, RateResult,
    Grid, FormatRow, FormatLabelCell, FormatLabel, FormatCell, Formats,
    RateRow, RateCell, RateLabelCell, RateLabel, BitRate, AmountCell, AmountLabelCell, AmountLabel,
    AmountSpinCell, Amount,
    AudioRow, AudioLabelCell, AudioLabel, AudioCell, AudioChannels,
    ChartPanel, Graph,
};
} // namespace PageRow

inline constexpr QSize PageDesignSize{757, 662};

namespace PageTable {

using enum ControlKind;
using enum AlignKind;
using namespace PageRow;

// The input boxes sit 5 pixels inside their cells; the lists leave 8 on the
// right for the cell's edge.
inline constexpr AlignMargins FieldMargins{5, 5, 5, 5};
inline constexpr AlignMargins ComboMargins{5, 5, 8, 5};
inline constexpr AlignMargins LabelIndent{5, 0, 0, 0};

inline constexpr WindowNode Nodes[] = {
    {.Id = Controls, .Parent = TableRoot, .Control = Panel, .Names = {"Panel2", "Panel5"}, .Align = Top,
     .Stored = {0, 0, 757, 233}},
    {.Id = ButtonBar, .Parent = Controls, .Control = Panel, .Names = {"Panel9", "Panel10"}, .Align = Bottom,
     .Stored = {0, 136, 757, 49}},
    {.Id = ClearGraph, .Parent = ButtonBar, .Control = Button, .Names = {"Bt_ClearGraph", "Bt_Cleargraph2"},
     .Stored = {180, 4, 153, 41}, .Texts = {"Clear Graph"}},
    {.Id = Calculate, .Parent = ButtonBar, .Control = Button, .Names = {"Bt_Calculate", "bt_calculate2"},
     .Stored = {12, 4, 153, 41}, .Texts = {"Calculate"}},
    {.Id = ResultBar, .Parent = Controls, .Control = Panel, .Names = {"Panel11", "Panel12"}, .Align = MostBottom,
     .Stored = {0, 185, 757, 48}},
    {.Id = TotalCapsule, .Parent = ResultBar, .Control = Capsule, .Names = {"RoundRect2", Absent},
     .Stored = {267, 6, 241, 34}},
    {.Id = TotalResult, .Parent = TotalCapsule, .Control = ResultLabel, .Names = {"lbl_2", Absent},
     .Stored = {11, 6, 226, 17}},
    {.Id = RateCapsule, .Parent = ResultBar, .Control = Capsule, .Names = {"RoundRect1", "RoundRect3"},
     .Stored = {12, 6, 241, 34}},
    {.Id = RateResult, .Parent = RateCapsule, .Control = ResultLabel, .Names = {"lbl_1", "lbl_12"},
     .StoredPerPage = {QRect{16, 6, 209, 17}, QRect{16, 6, 217, 17}}},
    {.Id = Grid, .Parent = Controls, .Control = Cell, .Names = {"Rectangle1", "Rectangle12"}, .Align = Client,
     .Stored = {0, 0, 757, 136}},
    {.Id = FormatRow, .Parent = Grid, .Control = Cell, .Names = {"Rectangle3", "Rectangle13"}, .Align = Top,
     .Stored = {0, 0, 757, 41}},
    {.Id = FormatLabelCell, .Parent = FormatRow, .Control = Cell, .Names = {"Rectangle4", "Rectangle14"}, .Align = Left,
     .Stored = {0, 0, 145, 41}},
    {.Id = FormatLabel, .Parent = FormatLabelCell, .Control = Label, .Names = {"Label2", "Label12"}, .Align = Client,
     .Stored = {5, 0, 140, 41}, .Margins = LabelIndent, .Texts = {"Select Video Format"}, .Buddy = Formats},
    {.Id = FormatCell, .Parent = FormatRow, .Control = Cell, .Names = {"Rectangle5", "Rectangle15"}, .Align = Client,
     .Stored = {145, 0, 612, 41}},
    {.Id = Formats, .Parent = FormatCell, .Control = FormatCombo, .Names = {"Cb_Formats", "cb_Formats2"},
     .Align = Client, .Stored = {5, 5, 599, 31}, .Margins = ComboMargins},
    {.Id = RateRow, .Parent = Grid, .Control = Cell, .Names = {"Rectangle6", "Rectangle16"}, .Align = Top,
     .Stored = {0, 82, 757, 41}},
    {.Id = RateCell, .Parent = RateRow, .Control = Cell, .Names = {"Rectangle7", "Rectangle17"}, .Align = Left,
     .Stored = {0, 0, 281, 41}},
    {.Id = RateLabelCell, .Parent = RateCell, .Control = Cell, .Names = {"Rectangle22", "Rectangle18"}, .Align = Left,
     .Stored = {0, 0, 145, 41}},
    {.Id = RateLabel, .Parent = RateLabelCell, .Control = Label, .Names = {"Label5", "Label13"}, .Align = Client,
     .Stored = {5, 0, 140, 41}, .Margins = LabelIndent, .Texts = {"Set Bit Rate (Mb/Sec)"}, .Buddy = BitRate},
    {.Id = BitRate, .Parent = RateCell, .Control = Spin, .Names = {"Spin_BitRate", "Spin_BitRate2"}, .Align = Client,
     .Stored = {150, 5, 126, 31}, .Margins = FieldMargins, .Limits = {BitRateLimits.Min, BitRateLimits.Max, 25}},
    {.Id = AmountCell, .Parent = RateRow, .Control = Cell, .Names = {"Rectangle8", "Rectangle19"}, .Align = Client,
     .Stored = {281, 0, 476, 41}},
    {.Id = AmountLabelCell, .Parent = AmountCell, .Control = Cell, .Names = {"Rectangle2", "Rectangle20"}, .Align = Left,
     .Stored = {5, 5, 145, 31}, .Margins = FieldMargins},
    {.Id = AmountLabel, .Parent = AmountLabelCell, .Control = Label, .Names = {"Label6", "Label14"}, .Align = Client,
     .Stored = {0, 0, 145, 31}, .Texts = {"Set Time (Hours)", "Set Storage (TB)"}, .Buddy = Amount},
    {.Id = AmountSpinCell, .Parent = AmountCell, .Control = Cell, .Names = {"Rectangle23", "Rectangle21"}, .Align = Left,
     .Stored = {155, 0, 131, 41}},
    {.Id = Amount, .Parent = AmountSpinCell, .Control = Spin, .Names = {"Spin_Time", "Spin_StorageTB"}, .Align = Client,
     .Stored = {5, 5, 121, 31}, .Margins = FieldMargins, .Limits = {AmountLimits.Min, AmountLimits.Max, 1}},
    {.Id = AudioRow, .Parent = Grid, .Control = Cell, .Names = {"Rectangle9", "Rectangle24"}, .Align = Top,
     .Stored = {0, 41, 757, 41}},
    {.Id = AudioLabelCell, .Parent = AudioRow, .Control = Cell, .Names = {"Rectangle10", "Rectangle25"}, .Align = Left,
     .Stored = {0, 0, 145, 41}},
    {.Id = AudioLabel, .Parent = AudioLabelCell, .Control = Label, .Names = {"Label10", "Label15"}, .Align = Client,
     .Stored = {5, 0, 140, 41}, .Margins = LabelIndent, .Texts = {"Select Audio Channels"}, .Buddy = AudioChannels},
    {.Id = AudioCell, .Parent = AudioRow, .Control = Cell, .Names = {"Rectangle11", "Rectangle26"}, .Align = Client,
     .Stored = {145, 0, 612, 41}},
    {.Id = AudioChannels, .Parent = AudioCell, .Control = AudioCombo, .Names = {"cb_audioChannels", "cb_audioChannels2"},
     .Align = Client, .Stored = {5, 5, 599, 31}, .Margins = ComboMargins},
    {.Id = ChartPanel, .Parent = TableRoot, .Control = Panel, .Names = {"pnl_Chart", "Panel6"}, .Align = Client,
     .Stored = {0, 233, 757, 429}},
    {.Id = Graph, .Parent = ChartPanel, .Control = Chart, .Names = {"Chart1", "Chart2"},
     .Align = Client, .Stored = {0, 0, 757, 429}},
};
static_assert(TableIsWellFormed(Nodes) && IsPageTable(Nodes));

// Keyboard focus order: top to bottom, then Calculate before Clear Graph,
// the results in reading order and the chart. A row a page lacks is left out.
inline constexpr int TabOrder[] = {Formats,   AudioChannels, BitRate,     Amount, Calculate,
                                   ClearGraph, RateResult,   TotalResult, Graph};

} // namespace PageTable
