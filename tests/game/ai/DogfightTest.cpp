// Four wingmen and four enemy fighters from the shipped templates, 2 km apart with an asteroid
// field between them, flown by their pilots' behaviour lists alone: both sides hurt the other with
// the guns and missiles the templates mount, no live ship touches an asteroid, none stalls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Damageable.h"
#include "game/core/GameAgent.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/Vehicle.h"
#include "game/radar/TrackableSceneManager.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::Damageable;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;

// Hits of a live ship: a wreck drifts where it likes.
class AsteroidHits : public engine::Component {
public:
    // Matches by name prefix, so it depends on SetUp naming every rock "Asteroid" plus a number.
    void OnCollisionEnter(const engine::Collision& collision) override {
        const engine::GameObject* other = collision.gameObject.get();
        const auto* vehicle = GetComponent<Vehicle>();
        if (other && other->name().rfind("Asteroid", 0) == 0 && vehicle && !vehicle->Destroyed()) ++hits;
    }
    int hits = 0;
};

// One ship and what is recorded about it. The pointers do not own anything; the two times are in
// simulated seconds, the current slow spell and the longest so far.
struct Fighter {
    engine::GameObject* ship = nullptr;
    AsteroidHits* asteroidHits = nullptr;
    Damageable* hull = nullptr;
    Ostra::Fleetline::TriggerablesManager* triggers = nullptr;
    float slowFor = 0;
    float longestSlow = 0;
};

class Dogfight : public ::testing::Test {
protected:
    void SetUp() override {
        world.Create("Registry")->AddComponent<Ostra::Fleetline::Radar::TrackableSceneManager>();
        for (int i = 0; i < 4; ++i) {
            // A 2 x 2 square, 60 units apart: i = 0 gives (-30, -30) and i = 3 gives (30, 30).
            const engine::Vector3 offset{static_cast<float>(i % 2) * 60 - 30, static_cast<float>(i / 2) * 60 - 30, 0};
            friends.push_back(Spawn("SpaceObjects/FriendlyGameAgent", "SpaceObjects/SpacefighterFriendly",
                                    engine::Vector3(0, 0, -1000) + offset, 0));
            // Turned by 180 degrees so that the two sides face each other.
            enemies.push_back(Spawn("SpaceObjects/EnemyGameAgent", "SpaceObjects/SpacefighterEnemy0",
                                    engine::Vector3(0, 0, 1000) + offset, 180));
        }
        // A field across the space between the two sides, clear of both starting groups.
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* rock = world.Create("Asteroid" + std::to_string(i));
            // Centres stay within 600 units along z and radii within 40, so no rock reaches past
            // 640, while the ships start at 1000.
            rock->transform()->SetPosition({engine::Random::Range(-500.0f, 500.0f), engine::Random::Range(-300.0f, 300.0f),
                                            engine::Random::Range(-600.0f, 600.0f)});
            rock->AddComponent<engine::SphereCollider>()->radius = engine::Random::Range(10.0f, 40.0f);
        }
    }

    // If the pilot or ship is missing, it returns early with the hull still null, which the test
    // asserts on before using any fighter. The pilot enters last, once the hit counter is on the
    // ship.
    Fighter Spawn(const char* pilotPath, const char* shipPath, engine::Vector3 at, float heading) {
        const engine::Quaternion rotation = engine::AngleAxis(heading, {0, 1, 0});
        engine::GameObject* pilot = engine::Instantiate(engine::Resources::Load(pilotPath), at, rotation);
        Fighter f;
        f.ship = engine::Instantiate(engine::Resources::Load(shipPath), at, rotation);
        if (!pilot || !f.ship) return f;
        f.asteroidHits = f.ship->AddComponent<AsteroidHits>();
        f.hull = f.ship->GetComponent<Damageable>();
        f.triggers = f.ship->GetComponent<Ostra::Fleetline::TriggerablesManager>();
        pilot->GetComponent<GameAgent>()->EnterVehicle(f.ship->GetComponent<Vehicle>());
        return f;
    }

    // One armed ship is enough for the whole side. Modules already mounted and those listed as
    // starting ones both count.
    static bool Armed(const std::vector<Fighter>& side) {
        for (const Fighter& f : side)
            if (!f.triggers->mountedTriggerables.empty() || !f.triggers->startingTriggerables.empty()) return true;
        return false;
    }

    // A deactivated ship counts as damaged whatever its health says, and one such ship is enough
    // for the side.
    static bool Damaged(const std::vector<Fighter>& side) {
        for (const Fighter& f : side)
            if (!f.ship->activeSelf() || f.hull->CurrentHealth() < f.hull->healthCapacity) return true;
        return false;
    }

    // Must be called once per step with that step's length. A single sample at 5 units a second or
    // more resets the current spell, so 3 s slow, a fast step and 2 s slow give a longest spell of
    // 3, not 5. Inactive ships are skipped and keep their record.
    void Watch(std::vector<Fighter>& side, float step) {
        for (Fighter& f : side) {
            if (!f.ship->activeInHierarchy()) continue;
            const float speed = engine::Magnitude(f.ship->GetComponent<engine::Rigidbody>()->velocity());
            f.slowFor = speed < 5 ? f.slowFor + step : 0;
            f.longestSlow = std::max(f.longestSlow, f.slowFor);
        }
    }

    World world{3};
    std::vector<Fighter> friends;
    std::vector<Fighter> enemies;
};

TEST_F(Dogfight, BothSidesDealDamageWithoutHittingAsteroidsOrStalling) {
    // Checked before the first frame, since the helpers dereference the ship, hull and triggers
    // unchecked.
    for (const Fighter& f : friends) ASSERT_TRUE(f.ship && f.hull) << "the templates did not load";
    for (const Fighter& f : enemies) ASSERT_TRUE(f.ship && f.hull) << "the templates did not load";
    world.Frames(1);  // the mounts fit their modules
    // Without weapons on both sides the damage checks below would fail for a reason unrelated to
    // the pilots.
    ASSERT_TRUE(Armed(friends) && Armed(enemies));
    const float step = 0.1f;
    // The first second: the pilots have no target until the radar has registered everyone.
    world.Advance(1.0);
    // Runs to about 120 simulated seconds in steps of 0.1 and never stops early, so collisions and
    // stalls late in the fight count too.
    for (float t = 1; t < 120; t += step) {
        world.Advance(step);
        Watch(friends, step);
        Watch(enemies, step);
    }
    // Each side has to be hurt, so a fight in which only one side lands hits fails.
    EXPECT_TRUE(Damaged(friends));
    EXPECT_TRUE(Damaged(enemies));
    for (const auto* side : {&friends, &enemies})
        for (const Fighter& f : *side) {
            EXPECT_EQ(f.asteroidHits->hits, 0) << f.ship->name();
            // A short slow spell, as in a hard turn, is allowed; more than 5 seconds without a
            // break counts as a stall.
            EXPECT_LE(f.longestSlow, 5.0f) << f.ship->name();
        }
}

}  // namespace
