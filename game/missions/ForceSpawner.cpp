/*
 * Turns a spawn centre or the player's position into concrete places, loads the templates and
 * creates the objects there. Ships go through PilotedShip::Spawn with a pilot template, while
 * assets are instantiated directly. Nothing is kept between calls: the enemy methods return their
 * objects for the caller to count, the friendly ones drop them. Placement and variants come from
 * the shared random generator, so adding, removing or reordering a draw changes every later one.
 */
#include "game/missions/ForceSpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Instantiate.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"
#include "game/missions/MissionTemplates.h"
#include "game/missions/PilotedShip.h"

using engine::Random;
using engine::Vector3;

namespace {

bool Heads() { return Random::Value() > 0.5f; }

float Offset(float from, float distance) { return Heads() ? from + distance : from - distance; }

// Two draws decide the outcome: half the time the coordinate stays as it is, otherwise Offset
// picks the side, which leaves a quarter for each direction. Staying skips the second draw.
float MaybeOffset(float from, float distance) { return Random::Chance(0.5f) ? Offset(from, distance) : from; }

void LogFound(const std::string& what, bool found) {
    engine::Log::Info("MISSIONCONTROLLER " + what + "!= null" + (found ? "True" : "False"));
}

}  // namespace

ForceSpawner::Objects ForceSpawner::EnemyShips(const engine::Transform& centre, int count) {
    engine::Log::Info("MISSIONCONTROLLER CreateEnemyShips");
    // A negative count would turn into a huge unsigned size here; clamped to 0 it gives an empty
    // list, and the loop does not run.
    Objects ships(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        engine::Log::Info("MISSIONCONTROLLER CreateEnemyShips enemyN=" + std::to_string(i));
        const Vector3 c = centre.position();
        const int variant = Random::Range(0, MissionTemplates::EnemyFighterVariants);
        const engine::GameObject* pilot = MissionTemplates::Load(MissionTemplates::EnemyPilot);
        LogFound("enemyGameAgent", pilot != nullptr);
        const Vector3 at(c.x + 500.0f + 20.0f * static_cast<float>(i), c.y, c.z + 500.0f);
        const engine::GameObject* ship =
            MissionTemplates::Load(MissionTemplates::Variant(MissionTemplates::EnemyFighter, variant));
        LogFound("spacefighterEnemy", ship != nullptr);
        // The null test comes first because a missing pilot template has no component to ask for.
        LogFound("gameAgentScript", pilot && pilot->GetComponent<Ostra::Fleetline::GameAgent>());
        ships[i] = PilotedShip::Spawn(pilot, ship, at, Boarding::AtStart);
    }
    return ships;
}

ForceSpawner::Objects ForceSpawner::EnemyBattleships(const engine::Transform& centre) {
    const Vector3 c = centre.position();
    // The upper bound is exclusive, so n is 1, 2 or 3. With n = 2 the battleship stands at z - 800
    // or at x - 1200.
    const float n = static_cast<float>(Random::Range(1, 4));
    const Vector3 at = Random::Chance(0.5f) ? Vector3(c.x, c.y, c.z - 400.0f * n) : Vector3(c.x - 600.0f * n, c.y, c.z);
    const int variant = Random::Range(0, MissionTemplates::BattleshipVariants);
    const engine::GameObject* pilot = MissionTemplates::Load(MissionTemplates::BattleshipPilot);
    const engine::GameObject* ship =
        MissionTemplates::Load(MissionTemplates::Variant(MissionTemplates::EnemyBattleship, variant));
    return {PilotedShip::Spawn(pilot, ship, at, Boarding::Now)};
}

void ForceSpawner::FriendlyBattleships(const engine::Transform& centre) {
    const Vector3 c = centre.position();
    const float n = static_cast<float>(Random::Range(1, 4));
    const Vector3 at = Random::Chance(0.5f) ? Vector3(c.x + 900.0f * n, c.y, c.z) : Vector3(c.x, c.y + 700.0f * n, c.z);
    const int variant = Random::Range(0, MissionTemplates::BattleshipVariants);
    const engine::GameObject* pilot = MissionTemplates::Load(MissionTemplates::BattleshipPilot);
    const engine::GameObject* ship =
        MissionTemplates::Load(MissionTemplates::Variant(MissionTemplates::FriendlyBattleship, variant));
    PilotedShip::Spawn(pilot, ship, at, Boarding::Now);
}

ForceSpawner::Objects ForceSpawner::EnemyShipsAmbush(Vector3 player, int count) {
    Objects ships(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        // The third ship (i = 2) gets 1740. The x offset is never skipped, so that is its least
        // distance from the player; with y and z offset as well it is about 3014 away.
        const float distance = 1500.0f + 120.0f * static_cast<float>(i);
        // The three coordinates are drawn in separate statements because C++ does not fix the
        // order in which function arguments are evaluated, and the draws must come as x, y, z.
        const float x = Offset(player.x, distance);
        const float y = MaybeOffset(player.y, distance);
        const float z = MaybeOffset(player.z, distance);
        const engine::GameObject* pilot = MissionTemplates::Load(MissionTemplates::EnemyPilot);
        const int variant = Random::Range(0, MissionTemplates::EnemyFighterVariants);
        const engine::GameObject* ship =
            MissionTemplates::Load(MissionTemplates::Variant(MissionTemplates::EnemyFighter, variant));
        ships[i] = PilotedShip::Spawn(pilot, ship, Vector3(x, y, z), Boarding::Now);
    }
    return ships;
}

ForceSpawner::Objects ForceSpawner::EnemyAssets(const engine::Transform& centre) {
    return Assets(centre, MissionTemplates::EnemyAsset);
}

void ForceSpawner::FriendlyAssets(const engine::Transform& centre) { Assets(centre, MissionTemplates::FriendlyAsset); }

void ForceSpawner::FriendlyShips(const engine::Transform& centre, int tries) {
    for (int i = 0; i < tries; ++i) {
        // A lost coin skips the wingman but not its height: if only tries 0 and 2 succeed, they
        // fly 0 and 40 units above the centre, with a gap between.
        if (!Heads()) continue;
        const Vector3 c = centre.position();
        const engine::GameObject* pilot = MissionTemplates::Load(MissionTemplates::FriendlyPilot);
        // About one wingman in five takes this other template.
        const bool jerk = Random::Value() > 0.8f;
        const engine::GameObject* ship =
            MissionTemplates::Load(jerk ? MissionTemplates::FriendlyFighterJerk : MissionTemplates::FriendlyFighter);
        PilotedShip::Spawn(pilot, ship, Vector3(c.x, c.y + 20.0f * static_cast<float>(i), c.z), Boarding::Now);
    }
}

// Shared by both sides, which differ only in the template. All assets of one call use the same
// step, while each tosses its own coins for y and z. With a step of 25 the third asset has along =
// 50 and stands at (50, 50, 0) from the centre if only the first coin wins.
ForceSpawner::Objects ForceSpawner::Assets(const engine::Transform& centre, const char* assetTemplate) {
    const int count = Random::Range(1, 5);
    Objects assets(count);
    const float step = static_cast<float>(Random::Range(20, 30));
    float along = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 c = centre.position();
        const bool up = Heads();
        const bool forward = Heads();
        const Vector3 at(c.x + along, up ? c.y + along : c.y, forward ? c.z + along : c.z);
        if (const engine::GameObject* original = MissionTemplates::Load(assetTemplate))
            assets[i] = engine::Instantiate(original, at, engine::QuaternionIdentity);
        // Advances even when the template was missing, so an empty slot still takes up its place
        // in the file.
        along += step;
    }
    return assets;
}
