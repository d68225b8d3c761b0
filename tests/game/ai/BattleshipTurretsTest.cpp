// An enemy battleship from the shipped templates, flown by its captain's behaviour list, against a
// friendly fighter that loiters unpiloted in front of it: the turrets shoot it down, and hold
// their fire while too few of them can bear.
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Rotation.h"
#include "game/cameras/GimbalController.h"
#include "game/core/GameAgent.h"
#include "game/core/TriggerablesManager.h"
#include "game/core/Vehicle.h"
#include "game/core/Weapons.h"
#include "game/radar/TrackableSceneManager.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::GimbalController;
using Ostra::Fleetline::Vehicle;

// Each test starts with the captain aboard the battleship and nobody aboard the fighter, so only
// the battleship's side makes decisions.
class BattleshipTurrets : public ::testing::Test {
protected:
    void SetUp() override {
        world.Create("Registry")->AddComponent<Ostra::Fleetline::Radar::TrackableSceneManager>();
        engine::GameObject* captain = engine::Instantiate(engine::Resources::Load("SpaceObjects/EnemyPilotBattleship"),
                                                          {0, 0, 0}, engine::QuaternionIdentity);
        battleship = engine::Instantiate(engine::Resources::Load("SpaceObjects/EnemyBattleship0"), {0, 0, 0},
                                         engine::QuaternionIdentity);
        // 300 units ahead and 60 up, about 306 away in a straight line, turned to face the
        // battleship.
        fighter = engine::Instantiate(engine::Resources::Load("SpaceObjects/SpacefighterFriendly"), {0, 60, 300},
                                      engine::AngleAxis(180, {0, 1, 0}));
        // A fatal failure in SetUp also keeps the test body from running, so the tests can use
        // these pointers unchecked.
        ASSERT_TRUE(captain && battleship && fighter) << "the templates did not load";
        captain->GetComponent<GameAgent>()->EnterVehicle(battleship->GetComponent<Vehicle>());
        world.Frames(1);  // the mounts fit their modules
        turrets = battleship->GetComponent<Ostra::Fleetline::Weapons>()->GimbaledWeapons().size();
        // The tests count on four: two off is exactly half, and one off leaves three quarters.
        ASSERT_EQ(turrets, 4u);
    }

    // Switched-off turrets report no aim at all.
    void SwitchOff(int count) {
        // Disables the first turrets in list order, up to the given count. It never enables one,
        // so calls do not replace each other: SwitchOff(2) followed by SwitchOff(1) still leaves
        // two off.
        int off = 0;
        for (const auto& turret : battleship->GetComponent<Ostra::Fleetline::Weapons>()->GimbaledWeapons())
            if (off++ < count) dynamic_cast<GimbalController*>(turret.get())->SetDisabled(true);
    }

    // A ship shot down may be flagged as destroyed or already be deactivated, and either counts.
    bool Destroyed() const { return fighter->GetComponent<Vehicle>()->Destroyed() || !fighter->activeSelf(); }

    World world{5};
    engine::GameObject* battleship = nullptr;
    engine::GameObject* fighter = nullptr;
    std::size_t turrets = 0;
};

TEST_F(BattleshipTurrets, TheTurretsShootDownALoiteringFighter) {
    EXPECT_FALSE(world.Logged("No compatible input scripts"));
    // Checks once per simulated second and gives the turrets a minute at most.
    for (int second = 0; second < 60 && !Destroyed(); ++second) world.Advance(1);
    EXPECT_TRUE(Destroyed());
}

TEST_F(BattleshipTurrets, WithHalfTheTurretsOffTheyHoldTheirFire) {
    // At best two of four turrets can now bear, a share of 0.5, which must not be enough to fire.
    SwitchOff(2);
    bool fired = false;
    for (int frame = 0; frame < 1000; ++frame) {
        world.Frames(1);
        // Sampled every frame and latched, so even a trigger held for a single frame is caught.
        fired = fired || battleship->GetComponent<Ostra::Fleetline::TriggerablesManager>()->IsTriggering(0);
    }
    EXPECT_FALSE(fired);
    EXPECT_FALSE(Destroyed());
    // All turrets come back on first because SwitchOff only disables; after it three of four can
    // bear, a share of 0.75.
    for (const auto& turret : battleship->GetComponent<Ostra::Fleetline::Weapons>()->GimbaledWeapons())
        dynamic_cast<GimbalController*>(turret.get())->SetDisabled(false);
    SwitchOff(1);
    // Ends at the first frame with the trigger held, and fails if 500 frames pass without one.
    for (int frame = 0; frame < 500 && !fired; ++frame) {
        world.Frames(1);
        fired = battleship->GetComponent<Ostra::Fleetline::TriggerablesManager>()->IsTriggering(0);
    }
    EXPECT_TRUE(fired) << "three of four bear";
}

}  // namespace
