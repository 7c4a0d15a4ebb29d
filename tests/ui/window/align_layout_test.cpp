#include "ui/window/align_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = AlignKind;

struct LayoutCase {
    const char* name;
    QRect area;
    std::vector<AlignChild> children;
    std::vector<QRect> expected;
};

} // namespace

TEST(AlignLayout, PlacesChildrenByKindOrderAndMargins)
{
    const std::vector<LayoutCase> cases{
        {"footer: two left, two right by right edge, centre in the gap", {0, 0, 761, 78},
         {{K::Left, {0, 0, 113, 78}, {}}, {K::Center, {0, 0, 136, 78}, {}}, {K::Left, {113, 0, 128, 78}, {}},
          {K::Right, {456, 0, 169, 78}, {}}, {K::Right, {625, 0, 136, 78}, {}}},
         {{0, 0, 113, 78}, {280, 0, 136, 78}, {113, 0, 128, 78}, {456, 0, 169, 78}, {625, 0, 136, 78}}},
        {"top children by stored y, client takes the rest", {0, 0, 100, 200},
         {{K::Top, {0, 82, 10, 41}, {}}, {K::Client, {}, {}}, {K::Top, {0, 0, 10, 41}, {}}, {K::Top, {0, 41, 10, 41}, {}}},
         {{0, 82, 100, 41}, {0, 123, 100, 77}, {0, 0, 100, 41}, {0, 41, 100, 41}}},
        {"most-bottom lies below bottom, whatever the tree order", {0, 0, 757, 233},
         {{K::Bottom, {0, 136, 757, 49}, {}}, {K::MostBottom, {0, 185, 757, 48}, {}}, {K::Client, {}, {}}},
         {{0, 136, 757, 49}, {0, 185, 757, 48}, {0, 0, 757, 136}}},
        {"margins shrink the child and move the edge by size plus both margins", {0, 0, 476, 41},
         {{K::Left, {5, 5, 145, 31}, {5, 5, 5, 5}}, {K::Left, {155, 0, 131, 41}, {}}, {K::Client, {}, {5, 5, 8, 5}}},
         {{5, 5, 145, 31}, {155, 0, 131, 41}, {291, 5, 177, 31}}},
        {"equal right edges: the later child is nearer the edge", {0, 0, 100, 10},
         {{K::Right, {50, 0, 20, 10}, {}}, {K::Right, {60, 0, 10, 10}, {}}},
         {{70, 0, 20, 10}, {90, 0, 10, 10}}},
        {"centre truncates toward zero, also when negative", {0, 0, 10, 10},
         {{K::Center, {0, 0, 7, 13}, {}}}, {{1, -1, 7, 13}}},
        {"fixed children keep their place relative to the area", {10, 20, 300, 300},
         {{K::AsDesigned, {167, 13, 153, 23}, {}}}, {{177, 33, 153, 23}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlignChildren(c.area, c.children), c.expected);
    }
}
