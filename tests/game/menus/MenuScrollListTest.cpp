// A long list shown a window at a time: the window stays inside the list, follows the child asked
// for, and the more-above and more-below marks show only while children are hidden on their side.
#include "game/menus/MenuScrollList.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::MenuScrollList;

// Builds a list of plain children with its two marks and reads the window back from which children
// are active, so the tests check what is shown and not the list's own counters.
class MenuScrollListTest : public ::testing::Test {
protected:
    void Make(int children, int visible) {
        list = world.Create("List")->AddComponent<MenuScrollList>();
        list->visibleCount = visible;
        above = world.Create("Above");
        below = world.Create("Below");
        list->moreAbove = above;
        list->moreBelow = below;
        // Each child is named after its position, and creation order is the order in the list.
        for (int i = 0; i < children; ++i) world.Create(std::to_string(i), list->transform());
        list->Refresh();
    }
    // "0-4 ^v": the children shown, and the marks.
    std::string Shown() const {
        // Reports the first and last active child, so a gap between them would go unnoticed. With
        // no child active both stay -1.
        int first = -1, last = -1;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            if (!list->transform()->GetChild(i)->gameObject()->activeSelf()) continue;
            if (first < 0) first = i;
            last = i;
        }
        return std::to_string(first) + "-" + std::to_string(last) + " " + (above->activeSelf() ? "^" : "") +
               (below->activeSelf() ? "v" : "");
    }

    World world;
    MenuScrollList* list = nullptr;
    engine::GameObject* above = nullptr;
    engine::GameObject* below = nullptr;
};

// With 20 children and 5 visible, the first shown index runs from 0 to 15. A page moves by 4, one
// less than the window: 1 becomes 5. ScrollTo moves no further than needed: child 3 lies above
// 15-19 and becomes the first shown, while child 12 lies below 3-7 and becomes the last, so the
// window starts at 12 - 5 + 1 = 8.
TEST_F(MenuScrollListTest, TheWindowScrollsWithinTheListAndFollowsTheChildAskedFor) {
    Make(20, 5);
    EXPECT_EQ(Shown(), "0-4 v");
    list->ScrollBy(-3);
    EXPECT_EQ(Shown(), "0-4 v") << "never before the first";
    list->ScrollBy(1);
    EXPECT_EQ(Shown(), "1-5 ^v");
    list->PageDown();
    EXPECT_EQ(Shown(), "5-9 ^v") << "the last child of the page before stays in view";
    list->PageUp();
    EXPECT_EQ(Shown(), "1-5 ^v");
    list->ScrollBy(100);
    EXPECT_EQ(Shown(), "15-19 ^") << "never past the last";
    list->ScrollTo(3);
    EXPECT_EQ(Shown(), "3-7 ^v");
    list->ScrollTo(6);
    EXPECT_EQ(Shown(), "3-7 ^v") << "already in view: no move";
    list->ScrollTo(12);
    EXPECT_EQ(Shown(), "8-12 ^v");
}

// With 4 children in a window of 5 there is nowhere to scroll, so paging must leave the start at 0
// and not push it below zero.
TEST_F(MenuScrollListTest, AListThatFitsShowsWholeWithoutMarks) {
    Make(4, 5);
    EXPECT_EQ(Shown(), "0-3 ");
    list->PageDown();
    EXPECT_EQ(Shown(), "0-3 ");
}

}  // namespace
