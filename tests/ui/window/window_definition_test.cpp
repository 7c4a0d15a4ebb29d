// The window tables are checked while the program compiles; these tables
// show that the check refuses each kind of mistake that would silently move
// a control to another parent, label or focus place, leave it off a page, or
// cast a widget to a class it is not.
#include "ui/window/window_definition.h"

#include <cstddef>
#include <type_traits>

namespace {

using enum ControlKind;

constexpr WindowNode Good[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Panel, .Names = {"a"}},
    {.Id = 1, .Parent = 0, .Control = Label, .Names = {"b"}, .Buddy = 2},
    {.Id = 2, .Parent = 0, .Control = Spin, .Names = {"c"}},
};
constexpr WindowNode RowOutOfPlace[] = {
    {.Id = 1, .Parent = TableRoot, .Control = Panel, .Names = {"a"}},
    {.Id = 0, .Parent = TableRoot, .Control = Panel, .Names = {"b"}},
};
constexpr WindowNode ParentAfterChild[] = {
    {.Id = 0, .Parent = 1, .Control = Panel, .Names = {"a"}},
    {.Id = 1, .Parent = TableRoot, .Control = Panel, .Names = {"b"}},
};
constexpr WindowNode BuddyOfAnInput[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Spin, .Names = {"a"}, .Buddy = 1},
    {.Id = 1, .Parent = TableRoot, .Control = Spin, .Names = {"b"}},
};
constexpr WindowNode BuddyOutsideTheTable[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Label, .Names = {"a"}, .Buddy = 5},
};
constexpr WindowNode TabPageOutsideTabs[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Panel, .Names = {"a"}},
    {.Id = 1, .Parent = 0, .Control = TabPage, .Names = {"b"}},
};
constexpr WindowNode DockedInALabel[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Label, .Names = {"a"}},
    {.Id = 1, .Parent = 0, .Control = Panel, .Names = {"b"}},
};

constexpr WindowNode PageRows[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Panel, .Names = {"a1", "a2"}},
    {.Id = 1, .Parent = 0, .Control = Capsule, .Names = {"b1", Absent}},
    {.Id = 2, .Parent = 1, .Control = ResultLabel, .Names = {"c1", Absent}},
    {.Id = 3, .Parent = 0, .Control = Chart, .Names = {Absent, "d2"}, .Texts = {"x", "y"}},
};
constexpr WindowNode PageRowNamedOnce[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Panel, .Names = {"a1", "a2"}},
    {.Id = 1, .Parent = 0, .Control = Panel, .Names = {"b"}},
};
constexpr WindowNode ChildOfAnAbsentRow[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Panel, .Names = {"a1", Absent}},
    {.Id = 1, .Parent = 0, .Control = Panel, .Names = {"b1", "b2"}},
};
constexpr WindowNode WindowRowWithTwoTexts[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Label, .Names = {"a"}, .Texts = {"x", "y"}},
};
constexpr WindowNode WindowRowWithAChart[] = {
    {.Id = 0, .Parent = TableRoot, .Control = Chart, .Names = {"a"}},
};

static_assert(TableIsWellFormed(Good));
static_assert(!TableIsWellFormed(RowOutOfPlace));
static_assert(!TableIsWellFormed(ParentAfterChild));
static_assert(!TableIsWellFormed(BuddyOfAnInput));
static_assert(!TableIsWellFormed(BuddyOutsideTheTable));
static_assert(!TableIsWellFormed(TabPageOutsideTabs));
static_assert(!TableIsWellFormed(DockedInALabel));

static_assert(TableIsWellFormed(PageRows) && IsPageTable(PageRows) && !IsWindowTable(PageRows));
static_assert(IsWindowTable(Good) && !IsPageTable(Good));
static_assert(!IsPageTable(PageRowNamedOnce));
static_assert(!IsPageTable(ChildOfAnAbsentRow));
static_assert(!IsWindowTable(WindowRowWithTwoTexts));
static_assert(!IsWindowTable(WindowRowWithAChart));

// A row names its control on each page or marks it Absent: there is no name
// by default and no null name to forget a page with.
static_assert(!std::is_default_constructible_v<RowNames>);
static_assert(!std::is_constructible_v<RowNames, std::nullptr_t>);
static_assert(!std::is_constructible_v<RowNames, const char*, std::nullptr_t>);
static_assert(!std::is_constructible_v<RowNames, std::nullptr_t, const char*>);

} // namespace
