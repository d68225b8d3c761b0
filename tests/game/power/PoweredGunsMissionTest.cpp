// The player's guns in the shipped mission scene pay for every shot from the weapons store. Fire
// held at the even split never outruns the reactor, so the guns keep their fire interval; with the
// ball in the shields corner it drains the store, the guns then fire only as fast as it refills and
// come back to full rate once it has; in the weapons corner the store never runs low. Lance Beams
// fitted instead burn at full strength on the even split and with what the store refills away from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/power/PowerManagementMenuController.h"
#include "game/power/PoweredBeamController.h"
#include "game/power/PoweredProjectileLauncher.h"
#include "tests/game/menus/MissionMenuFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using menus_test::GameState;
using Ostra::Fleetline::Module;
using Ostra::Fleetline::ModuleMount;
using Ostra::Fleetline::Power;
using Ostra::Fleetline::PoweredBeamController;
using Ostra::Fleetline::PoweredProjectileLauncher;
using Ostra::Fleetline::PowerManagementMenuController;
using T = Ostra::Fleetline::PoweredSubsystemType;

constexpr float kFrame = 0.02f;

class PoweredGunsMissionTest : public menus_test::MissionMenuFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Fly()); }

    // The mission from its start, with the shots of the player's guns heard.
    void Fly() {
        Launch();
        guns.clear();
        for (std::vector<float>& gun : shots) gun.clear();
        screen = Find("PowerMenu")->GetComponent<PowerManagementMenuController>();
        ship = Find("PlayerVehicle");
        ASSERT_TRUE(screen && ship);
        power = ship->GetComponent<Power>();
        ASSERT_NE(power, nullptr);
        for (PoweredProjectileLauncher* gun : ship->GetComponentsInChildren<PoweredProjectileLauncher>()) {
            const size_t index = guns.size();
            guns.push_back(gun);
            gun->onProjectileLaunched.AddListener([this, index](engine::GameObject*) {
                shots[index].push_back(engine::Time::time());
            });
        }
        ASSERT_EQ(guns.size(), 2u) << "the fighter's two standard guns";
        for (PoweredProjectileLauncher* gun : guns) {
            ASSERT_EQ(gun->Power(), power) << "each gun is fed by the ship it is mounted on";
            ASSERT_TRUE(gun->usePower);
            ASSERT_GT(gun->powerDrawPerLaunch, 0.0f);
        }
    }

    // The ball moved on the power screen as a player does, then back to the flight.
    void MoveBall(float right, float up) {
        Tap(KeyCode::P);
        ASSERT_TRUE(screen->menuActivated);
        screen->MovePowerBallVertically(up);
        screen->MovePowerBallHorizontally(right);
        Tap(KeyCode::Escape);
        ASSERT_EQ(State(), GameState::Gameplay);
    }

    // Holds the fire key for that long; answers the lowest the weapons store fell.
    float HoldFire(float seconds) {
        Input::InjectKey(KeyCode::Space, true);
        float lowest = power->GetStoredPower(T::Weapons);
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
            world->Frames(1);
            lowest = std::min(lowest, power->GetStoredPower(T::Weapons));
        }
        Input::InjectKey(KeyCode::Space, false);
        world->Frames(1);
        return lowest;
    }

    int ShotsSince(float time) const {
        int count = 0;
        for (const std::vector<float>& gun : shots)
            count += static_cast<int>(std::count_if(gun.begin(), gun.end(), [time](float t) { return t >= time; }));
        return count;
    }
    // The longest wait between two shots of one gun from that time on.
    float LongestGapSince(float time) const {
        float longest = 0;
        for (const std::vector<float>& gun : shots)
            for (size_t i = 1; i < gun.size(); ++i)
                if (gun[i - 1] >= time) longest = std::max(longest, gun[i] - gun[i - 1]);
        return longest;
    }

    float ShortestWaitBetweenAnyTwoShotsSince(float time) const {
        std::vector<float> all;
        for (const std::vector<float>& gun : shots)
            std::copy_if(gun.begin(), gun.end(), std::back_inserter(all), [time](float t) { return t >= time; });
        std::sort(all.begin(), all.end());
        float shortest = 1e9f;
        for (size_t i = 1; i < all.size(); ++i) shortest = std::min(shortest, all[i] - all[i - 1]);
        return shortest;
    }

    // Lance Beams fitted on both gun mounts, as the hangar fits them.
    std::vector<PoweredBeamController*> FitBeams() {
        std::vector<PoweredBeamController*> beams;
        auto* beamTemplate = engine::Resources::Load<Module>("SpaceObjects/BeamGun");
        for (const char* mount : {"Mounts/GunLeft", "Mounts/GunRight"}) {
            Module* fitted = engine::Instantiate(beamTemplate);
            ship->transform()->Find(mount)->gameObject()->GetComponent<ModuleMount>()->AddMountableModule(fitted, beamTemplate, true);
            beams.push_back(fitted->GetComponent<PoweredBeamController>());
        }
        world->Frames(1);
        return beams;
    }

    PowerManagementMenuController* screen = nullptr;
    engine::GameObject* ship = nullptr;
    Power* power = nullptr;
    std::vector<PoweredProjectileLauncher*> guns;
    std::vector<float> shots[2];
};

TEST_F(PoweredGunsMissionTest, AtTheEvenSplitOrTowardWeaponsTwentySecondsOfFireNeverStopTheGuns) {
    struct Case {
        const char* label;
        float right, up;  // the ball's move from the centre
        float weaponsFraction;
    };
    const Case cases[] = {{"even split", 0, 0, 1.0f / 3.0f}, {"weapons corner", 1, 1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(Fly());
        MoveBall(c.right, c.up);
        EXPECT_NEAR(screen->weaponsFraction, c.weaponsFraction, 1e-4f);
        const float start = engine::Time::time();
        const float lowest = HoldFire(20);
        const float interval = guns[0]->fireInterval;
        EXPECT_GT(lowest, power->GetStorageCapacity(T::Weapons) * 0.9f) << "the reactor outpaces the guns";
        for (const std::vector<float>& gun : shots) EXPECT_GE(gun.size(), static_cast<size_t>(20 / (interval + kFrame)));
        EXPECT_LE(LongestGapSince(start), interval + kFrame + 1e-3f) << "a shot every fire interval, to the frame";
        // Frames of 0.02 s stretch the interval to the next frame; a display fast enough to fire
        // on the interval itself must not outrun the store either.
        const float refill = 0.5f * power->TotalPower() * (0.1f + c.weaponsFraction);
        EXPECT_LT(2 * guns[0]->powerDrawPerLaunch / interval, refill);
    }
}

TEST_F(PoweredGunsMissionTest, AtTheShieldsCornerHeldFireDrainsTheStoreAndTheGunsWaitOnItUntilItRefills) {
    MoveBall(0, -1);
    ASSERT_NEAR(screen->shieldsFraction, 1.0f, 1e-4f);
    const float draw = guns[0]->powerDrawPerLaunch;
    const float interval = guns[0]->fireInterval;
    // Only the reserved tenth of the reactor recharges the store: its half, 50 a second.
    const float refill = 0.5f * power->TotalPower() * 0.1f;

    const float start = engine::Time::time();
    EXPECT_LT(HoldFire(20), draw) << "run dry";
    // Two guns a shot each 0.14 s (the interval stretched to whole frames) spend 143 a second
    // against the 50 refilled: the 1000 in store last about 11 s.
    const float dryFrom = start + 13;
    const int starved = ShotsSince(dryFrom);
    EXPECT_NEAR(starved, refill * 7 / draw, 6) << "as fast as the store refills";
    EXPECT_LT(starved, 2 * 7 / interval / 2);
    EXPECT_GE(ShortestWaitBetweenAnyTwoShotsSince(dryFrom), draw / refill - kFrame - 1e-3f)
        << "each shot waits for the store to gather its draw, longer than the fire interval";

    // Let go, the store refills; held again the guns fire at their full rate while it lasts.
    world->Advance(4);
    const float stored = power->GetStoredPower(T::Weapons);
    EXPECT_NEAR(stored, refill * 4, draw);
    const float again = engine::Time::time();
    HoldFire(1);
    EXPECT_LE(LongestGapSince(again), interval + kFrame + 1e-3f);
    EXPECT_GE(ShotsSince(again), static_cast<int>(2 / (interval + kFrame)));
}

TEST_F(PoweredGunsMissionTest, LanceBeamsHeldBurnFullAtTheEvenSplitAndToThePowerTheReserveBuysAtTheShieldsCorner) {
    const std::vector<PoweredBeamController*> beams = FitBeams();
    for (PoweredBeamController* beam : beams) {
        ASSERT_NE(beam, nullptr);
        ASSERT_EQ(beam->Power(), power);
    }
    Input::InjectKey(KeyCode::Space, true);
    world->Advance(1);
    float weakest = 1;
    for (int frame = 0; frame < 1000; ++frame) {
        world->Frames(1);
        for (PoweredBeamController* beam : beams) weakest = std::min(weakest, beam->BeamLevel());
    }
    EXPECT_FLOAT_EQ(weakest, 1.0f) << "20 s at full strength on the even split";
    Input::InjectKey(KeyCode::Space, false);
    world->Frames(1);

    MoveBall(0, -1);
    Input::InjectKey(KeyCode::Space, true);
    world->Advance(20);
    // The two beams want 160 a second; the reserve refills 50, and that is what they burn with.
    const float refill = 0.5f * power->TotalPower() * 0.1f;
    float strength = 0;
    for (PoweredBeamController* beam : beams) strength += beam->BeamLevel() * beam->maxPowerDrawPerSecond;
    EXPECT_NEAR(strength, refill, 2.0f);
    Input::InjectKey(KeyCode::Space, false);
}

}  // namespace
