#include "ui/window/window_definition.h"

#include "core/input_limits.h"
#include "ui/window/link_opener.h"

namespace {

using enum NodeType;
using K = AlignKind;

const char* const Tagline = "Exact storage planning for every recording format";
// The plain pictures; the brand image finds the ones drawn for other scales beside them.
const char* const WordMark = ":/brand/wordmark.png";

const WindowNode MainNodes[] = {
    /* 0 */ {{"Panel1"}, -1, Panel, K::Top, {0, 0, 761, 49}},
    /* 1 */ {{"Label3"}, 0, Label, K::None, {167, 13, 153, 23}, {}, {"Storage Calculator"}, 16},
    /* 2 */ {{"TMSFMXBitmap1"}, 0, BrandImage, K::Left, {17, 0, 136, 49}, {}, {WordMark}},
    /* 3 */ {{"Label4"}, 0, LinkLabel, K::Right, {608, 0, 153, 49}, {}, {WebSiteAddress}, 20},
    /* 4 */ {{"Panel8"}, 0, Panel, K::Left, {0, 0, 17, 49}},
    /* 5 */ {{"Panel3"}, -1, Panel, K::Client, {0, 97, 761, 715}},
    /* 6 */ {{"TabControl1"}, 5, TabControl, K::Client, {0, 0, 761, 715}},
    /* 7 */ {{"TabItem1"}, 6, TabPage, K::None, {2, 51, 757, 662}, {}, {"Storage/Time "}},
    /* 8 */ {{"TabItem2"}, 6, TabPage, K::None, {2, 51, 757, 662}, {}, {"Time/Storage"}},
    /* 9 */ {{"Panel4"}, -1, Panel, K::Bottom, {0, 812, 761, 78}},
    /*10 */ {{"TMSFMXBitmap2"}, 9, BrandImage, K::Left, {0, 0, 113, 78}, {}, {":/brand/emblem-camera.png"}},
    /*11 */ {{"TMSFMXBitmap4"}, 9, BrandImage, K::Center, {280, 0, 136, 78}, {}, {":/brand/emblem-disk.png"}},
    /*12 */ {{"TMSFMXBitmap5"}, 9, BrandImage, K::Left, {113, 0, 128, 78}, {}, {":/brand/emblem-tape.png"}},
    /*13 */ {{"TMSFMXBitmap6"}, 9, BrandImage, K::Right, {456, 0, 169, 78}, {}, {":/brand/emblem-monitor.png"}},
    /*14 */ {{"TMSFMXBitmap3"}, 9, BrandImage, K::Right, {625, 0, 136, 78}, {}, {":/brand/emblem-play.png"}},
    /*15 */ {{"Panel7"}, -1, Panel, K::Top, {0, 49, 761, 48}},
    /*16 */ {{"Label9"}, 15, LinkLabel, K::Center, {44, 3, 673, 41}, {}, {Tagline}, 17},
};

const AlignMargins Five{5, 5, 5, 5};
const AlignMargins ComboMargins{5, 5, 8, 5};
const AlignMargins LabelIndent{5, 0, 0, 0};

const WindowNode PageNodes[] = {
    /* 0 */ {{"Panel2", "Panel5"}, -1, Panel, K::Top, {0, 0, 757, 233}},
    /* 1 */ {{"Panel9", "Panel10"}, 0, Panel, K::Bottom, {0, 136, 757, 49}},
    /* 2 */ {{"Bt_ClearGraph", "Bt_Cleargraph2"}, 1, Button, K::None, {180, 4, 153, 41}, {}, {"Clear Graph"}},
    /* 3 */ {{"Bt_Calculate", "bt_calculate2"}, 1, Button, K::None, {12, 4, 153, 41}, {}, {"Calculate"}},
    /* 4 */ {{"Panel11", "Panel12"}, 0, Panel, K::MostBottom, {0, 185, 757, 48}},
    /* 5 */ {{"RoundRect2", nullptr}, 4, Capsule, K::None, {267, 6, 241, 34}},
    /* 6 */ {{"lbl_2", nullptr}, 5, ResultLabel, K::None, {11, 6, 226, 17}},
    /* 7 */ {{"RoundRect1", "RoundRect3"}, 4, Capsule, K::None, {12, 6, 241, 34}},
    /* 8 */ {{"lbl_1", "lbl_12"}, 7, ResultLabel, K::None, {}, {}, {}, 12, {}, -1,
             {QRect{16, 6, 209, 17}, QRect{16, 6, 217, 17}}},
    /* 9 */ {{"Rectangle1", "Rectangle12"}, 0, Cell, K::Client, {0, 0, 757, 136}},
    /*10 */ {{"Rectangle3", "Rectangle13"}, 9, Cell, K::Top, {0, 0, 757, 41}},
    /*11 */ {{"Rectangle4", "Rectangle14"}, 10, Cell, K::Left, {0, 0, 145, 41}},
    /*12 */ {{"Label2", "Label12"}, 11, Label, K::Client, {5, 0, 140, 41}, LabelIndent, {"Select Video Format"}, 12, {}, 14},
    /*13 */ {{"Rectangle5", "Rectangle15"}, 10, Cell, K::Client, {145, 0, 612, 41}},
    /*14 */ {{"Cb_Formats", "cb_Formats2"}, 13, FormatCombo, K::Client, {5, 5, 599, 31}, ComboMargins},
    /*15 */ {{"Rectangle6", "Rectangle16"}, 9, Cell, K::Top, {0, 82, 757, 41}},
    /*16 */ {{"Rectangle7", "Rectangle17"}, 15, Cell, K::Left, {0, 0, 281, 41}},
    /*17 */ {{"Rectangle22", "Rectangle18"}, 16, Cell, K::Left, {0, 0, 145, 41}},
    /*18 */ {{"Label5", "Label13"}, 17, Label, K::Client, {5, 0, 140, 41}, LabelIndent, {"Set Bit Rate (Mb/Sec)"}, 12, {}, 19},
    /*19 */ {{"Spin_BitRate", "Spin_BitRate2"}, 16, Spin, K::Client, {150, 5, 126, 31}, Five, {}, 12, {BitRateLimits.Min, BitRateLimits.Max, 25}},
    /*20 */ {{"Rectangle8", "Rectangle19"}, 15, Cell, K::Client, {281, 0, 476, 41}},
    /*21 */ {{"Rectangle2", "Rectangle20"}, 20, Cell, K::Left, {5, 5, 145, 31}, Five},
    /*22 */ {{"Label6", "Label14"}, 21, Label, K::Client, {0, 0, 145, 31}, {}, {"Set Time (Hours)", "Set Storage (TB)"}, 12, {}, 24},
    /*23 */ {{"Rectangle23", "Rectangle21"}, 20, Cell, K::Left, {155, 0, 131, 41}},
    /*24 */ {{"Spin_Time", "Spin_StorageTB"}, 23, Spin, K::Client, {5, 5, 121, 31}, Five, {}, 12, {AmountLimits.Min, AmountLimits.Max, 1}},
    /*25 */ {{"Rectangle9", "Rectangle24"}, 9, Cell, K::Top, {0, 41, 757, 41}},
    /*26 */ {{"Rectangle10", "Rectangle25"}, 25, Cell, K::Left, {0, 0, 145, 41}},
    /*27 */ {{"Label10", "Label15"}, 26, Label, K::Client, {5, 0, 140, 41}, LabelIndent, {"Select Audio Channels"}, 12, {}, 29},
    /*28 */ {{"Rectangle11", "Rectangle26"}, 25, Cell, K::Client, {145, 0, 612, 41}},
    /*29 */ {{"cb_audioChannels", "cb_audioChannels2"}, 28, AudioCombo, K::Client, {5, 5, 599, 31}, ComboMargins},
    /*30 */ {{"pnl_Chart", "Panel6"}, -1, Panel, K::Client, {0, 233, 757, 429}},
    /*31 */ {{"Chart1", "Chart2"}, 30, Chart, K::Client, {0, 0, 757, 429}},
};

const int PageTabOrder[] = {14, 29, 19, 24, 3, 2};

} // namespace

std::span<const WindowNode> MainWindowNodes()
{
    return MainNodes;
}

std::span<const WindowNode> CalculatorPageNodes()
{
    return PageNodes;
}

std::span<const int> CalculatorPageTabOrder()
{
    return PageTabOrder;
}
