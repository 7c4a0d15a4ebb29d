// The window tables are checked while the program compiles; these tables
// show that the check refuses each kind of mistake that would silently move
// a control to another parent, label or focus place.
#include "ui/window/window_definition.h"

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

static_assert(TableIsWellFormed(Good));
static_assert(!TableIsWellFormed(RowOutOfPlace));
static_assert(!TableIsWellFormed(ParentAfterChild));
static_assert(!TableIsWellFormed(BuddyOfAnInput));
static_assert(!TableIsWellFormed(BuddyOutsideTheTable));

} // namespace
