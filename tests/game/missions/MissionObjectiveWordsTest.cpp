// The objectives in the player's words.
#include <gtest/gtest.h>

#include <utility>

#include "game/missions/MissionObjectiveWords.h"

namespace {

using Objective = MissionObjectiveTypes;

// DestroyBase and CollectItem have words too, although the mission generator does not draw them.
// The value 99 matches none of the objectives listed here and reads as empty text, so a caller
// gets a blank caption for an unknown objective rather than a failure.
TEST(MissionObjectiveWords, EveryObjectiveReadsAsAnOrder) {
    const std::pair<Objective, const char*> cases[] = {
        {Objective::DestroyEnemyShips, "DESTROY THE ENEMY FIGHTERS"},
        {Objective::DestroyMothership, "DESTROY THE ENEMY BATTLESHIP"},
        {Objective::ProtectMothership, "PROTECT THE FRIENDLY BATTLESHIP"},
        {Objective::ReachPoint, "REACH AND SCAN THE POINT"},
        {Objective::DestroyBase, "DESTROY THE ENEMY BASE"},
        {Objective::CollectItem, "COLLECT THE CARGO"},
        {Objective::DestroyItem, "DESTROY THE ENEMY ASSETS"},
        {Objective::ProtectItem, "PROTECT THE FRIENDLY ASSETS"},
        {static_cast<Objective>(99), ""},
    };
    for (const auto& [objective, words] : cases) EXPECT_EQ(MissionObjectiveWords(objective), words);
}

}  // namespace
