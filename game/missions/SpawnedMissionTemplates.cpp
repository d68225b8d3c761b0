// The templates a mission can spawn, named for the loader so the mission scene loads and checks
// them all with itself: a broken one stops the game at load, never mid-mission.
#include <string>
#include <vector>

#include "engine/data/SpawnedTemplates.h"
#include "game/missions/LoadDestructibleAsset.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionTemplates.h"

namespace {

void AddVariants(std::vector<std::string>& paths, const char* family, int count) {
    for (int i = 0; i < count; ++i) paths.push_back(MissionTemplates::Variant(family, i));
}

std::vector<std::string> MissionForces(const MissionController&) {
    std::vector<std::string> paths = {MissionTemplates::EnemyPilot,    MissionTemplates::BattleshipPilot,
                                      MissionTemplates::EnemyAsset,    MissionTemplates::FriendlyAsset,
                                      MissionTemplates::FriendlyPilot, MissionTemplates::FriendlyFighter,
                                      MissionTemplates::FriendlyFighterJerk};
    AddVariants(paths, MissionTemplates::EnemyFighter, MissionTemplates::EnemyFighterVariants);
    AddVariants(paths, MissionTemplates::EnemyBattleship, MissionTemplates::BattleshipVariants);
    AddVariants(paths, MissionTemplates::FriendlyBattleship, MissionTemplates::BattleshipVariants);
    return paths;
}

std::vector<std::string> AssetModels(const LoadDestructibleAsset& asset) {
    std::vector<std::string> paths;
    AddVariants(paths, asset._friendly ? MissionTemplates::FriendlyAsset : MissionTemplates::EnemyAsset,
                MissionTemplates::AssetModelVariants);
    return paths;
}

}  // namespace

ENGINE_SPAWNS(MissionController, MissionForces);
ENGINE_SPAWNS(LoadDestructibleAsset, AssetModels);
