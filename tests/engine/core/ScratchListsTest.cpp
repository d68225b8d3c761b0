/*
 * Checks that overlapping leases on a pool of vectors get separate lists, and that a returned list
 * comes back cleared with its storage kept.
 */
#include "engine/core/ScratchLists.h"

#include <gtest/gtest.h>

namespace {

TEST(ScratchLists, NestedLeasesGetTheirOwnListsAndEachComesBackEmptyWithItsRoom) {
    engine::ScratchLists<int> lists;
    const int* outerStorage = nullptr;
    {
        engine::ScratchLists<int>::Lease outer(lists);
        outer.list().assign({1, 2, 3});
        outerStorage = outer.list().data();
        // Each inner lease ends before the next begins, so two are out at most.
        for (int level = 0; level < 40; ++level) {
            engine::ScratchLists<int>::Lease inner(lists);
            EXPECT_TRUE(inner.list().empty());
            inner.list().push_back(level);
        }
        EXPECT_EQ(outer.list(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(outer.list().data(), outerStorage);
    }
    engine::ScratchLists<int>::Lease again(lists);
    EXPECT_TRUE(again.list().empty());
    EXPECT_EQ(again.list().data(), outerStorage);
}

}  // namespace
