#pragma once
// What a waypoint's forces are and where they stand: enemy fighters in a row beside the spawn
// centre, battleships a few hundred units off it, assets in a short diagonal file from it,
// wingmen stacked above it, and the ambush wave in a ring round the player. Only what the
// objectives count is handed back; friendly forces are nobody's business once placed.
//
// Every object is made from its template with the identity rotation; a missing template leaves
// its slot empty (see MissionTemplates). The random draws come in a fixed order, so a mission
// replays exactly from the generator's state.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

class ForceSpawner {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    ForceSpawner() = delete;

    // At centre + (500 + 20 i, 0, 500); the pilots board when they start, a frame later.
    static Objects EnemyShips(const engine::Transform& centre, int count);
    // One battleship, 400, 800 or 1200 units from the centre along -z, or 600, 1200 or 1800 along -x.
    static Objects EnemyBattleships(const engine::Transform& centre);
    // 900, 1800 or 2700 units from the centre along +x, or 700, 1400 or 2100 along +y.
    static void FriendlyBattleships(const engine::Transform& centre);
    // Ship i is 1500 + 120 i units off the player along x, and as far along y and z by a coin each.
    static Objects EnemyShipsAmbush(engine::Vector3 player, int count);
    // One to four assets, the first at the centre, each next one a step of 20 to 29 units on.
    static Objects EnemyAssets(const engine::Transform& centre);
    static void FriendlyAssets(const engine::Transform& centre);
    // A coin for each of `tries` wingmen; wingman i flies 20 i units above the centre.
    static void FriendlyShips(const engine::Transform& centre, int tries);

private:
    static Objects Assets(const engine::Transform& centre, const char* assetTemplate);
};
