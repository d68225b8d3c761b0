#pragma once
// The templates of the forces a mission spawns, by resource path ("SpaceObjects/EnemyGameAgent").
// A path that names no template is an error in the log; the mission carries on without the object.
#include <string>

#include "engine/core/GameObject.h"

class MissionTemplates {
public:
    MissionTemplates() = delete;

    // The template's root, or nullptr with "Template not found: <path>" in the log.
    static const engine::GameObject* Load(const std::string& path);
    // Variant("SpaceObjects/SpacefighterEnemy", 3) is "SpaceObjects/SpacefighterEnemy3".
    static std::string Variant(const std::string& path, int variant);

    static constexpr const char* EnemyPilot = "SpaceObjects/EnemyGameAgent";
    static constexpr const char* EnemyFighter = "SpaceObjects/SpacefighterEnemy";  // + variant
    static constexpr int EnemyFighterVariants = 17;
    // Flies the friendly battleships too: there is no friendly battleship pilot of its own.
    static constexpr const char* BattleshipPilot = "SpaceObjects/EnemyPilotBattleship";
    static constexpr const char* EnemyBattleship = "SpaceObjects/EnemyBattleship";        // + variant
    static constexpr const char* FriendlyBattleship = "SpaceObjects/FriendlyBattleship";  // + variant
    static constexpr int BattleshipVariants = 4;
    static constexpr const char* EnemyAsset = "SpaceObjects/EnemyAsset";        // + model variant
    static constexpr const char* FriendlyAsset = "SpaceObjects/FriendlyAsset";  // + model variant
    static constexpr int AssetModelVariants = 9;
    static constexpr const char* FriendlyPilot = "SpaceObjects/FriendlyGameAgent";
    static constexpr const char* FriendlyFighter = "SpaceObjects/SpacefighterFriendly";
    static constexpr const char* FriendlyFighterJerk = "SpaceObjects/SpacefighterFriendlyJerk";
};
