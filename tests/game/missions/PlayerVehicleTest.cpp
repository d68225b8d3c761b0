// The shipped mission scene puts the player's saved ship into the mission: the agent boards it,
// and everything that follows the player (camera, HUD, player tracker, rumble, flight controls)
// follows that ship, whichever ship and modules were saved, even from a damaged save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/cameras/RumbleManager.h"
#include "game/cameras/VehicleCamera.h"
#include "game/controls/PlayerSpaceVehicleFlightControls.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Module.h"
#include "game/core/ModuleMount.h"
#include "game/core/Vehicle.h"
#include "game/hud/HUDManager.h"
#include "game/loadout/PlayerData.h"
#include "game/missions/PlayerTracker.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::GameAgentManager;
using Ostra::Fleetline::Module;
using Ostra::Fleetline::Vehicle;

// Writes a saved ship and loadout, loads a shipped scene and checks what the player ends up
// flying. The save must be in place before Play, which loads the scene and hands back the ship
// found in it. Fitted then reads the modules off the mounts, and ExpectFlown compares the agent,
// controls, camera, tracker, HUD and rumble with that very ship.
class PlayerVehicleTest : public ::testing::Test {
protected:
    // Runs before the World member is destroyed, as a destructor's body precedes its members, so
    // the loaded scene is dropped while the world still exists.
    ~PlayerVehicleTest() override { engine::SceneManager::Reset(); }

    // Loads the mission and lets the ship take its first frame; the player's ship, or nullptr.
    Vehicle* Play(const char* scene = "Game") {
        // Not an ASSERT, because GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(engine::SceneManager::LoadScene(scene));
        world.Frames(2);
        engine::GameObject* ship = engine::SceneManager::ActiveScene()->Find("PlayerVehicle");
        return ship ? ship->GetComponent<Vehicle>() : nullptr;
    }

    // The label of the module each mount of the ship carries, "-" for an empty mount.
    static std::vector<std::string> Fitted(const Vehicle& ship) {
        std::vector<std::string> labels;
        for (const auto& mount : ship.ModuleMounts()) {
            // A negative index means nothing is mounted. Otherwise it picks an entry from the
            // mount's own list of mountable modules, so it must be tested before it is converted
            // to an unsigned index.
            const int at = mount->MountedModuleIndex();
            labels.push_back(at < 0 ? "-" : mount->MountableModules()[static_cast<std::size_t>(at)].createdModule->label);
        }
        return labels;
    }

    // The player flies it: aboard, focused, controls on it, and every follower pointed at it.
    static void ExpectFlown(Vehicle& ship) {
        // A failed ASSERT in here leaves only this helper, and the calling test goes on with its
        // next statement.
        GameAgentManager* agents = GameAgentManager::Instance();
        ASSERT_NE(agents, nullptr);
        GameAgent* player = agents->FocusedGameAgent();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->name(), "PlayerAgent");
        // Followers are compared by address, not by label, so one still pointing at another ship
        // of the same kind would fail.
        EXPECT_EQ(player->Vehicle(), &ship);
        const auto* controls = player->GetComponent<Ostra::Fleetline::PlayerSpaceVehicleFlightControls>();
        ASSERT_NE(controls, nullptr);
        EXPECT_TRUE(controls->InputActive());
        EXPECT_EQ(controls->spaceVehicleEngines.get(), ship.GetComponent<Ostra::Fleetline::Engines>());
        ASSERT_NE(PlayerTracker::Instance(), nullptr);
        // The tracker must sit on the ship's own object, so the position it reports is that of the
        // ship being flown.
        EXPECT_EQ(PlayerTracker::Instance()->gameObject(), ship.gameObject());
        const auto* rig = engine::SceneManager::ActiveScene()->Find("VehicleCamera")->GetComponent<Ostra::Fleetline::VehicleCamera>();
        EXPECT_EQ(rig->TargetVehicle(), &ship);
        const auto* hud = ship.GetComponent<HUDManager>();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->activated);
        ASSERT_NE(Ostra::Fleetline::RumbleManager::Instance(), nullptr);
        EXPECT_EQ(Ostra::Fleetline::RumbleManager::Instance()->player.get(), ship.transform());
    }

    World world;
};

TEST_F(PlayerVehicleTest, WithNothingSavedTheFirstShipFliesWithItsDefaultModules) {
    Vehicle* ship = Play();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Label(), "Vanguard");
    EXPECT_EQ(Fitted(*ship), (std::vector<std::string>{"Dart Rack", "Pulse Cannon", "Pulse Cannon", "Shield Generator"}));
    ExpectFlown(*ship);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->FindAll("PlayerVehicle").size(), 1u) << "one ship, no fixed fighter";
}

TEST_F(PlayerVehicleTest, TheSavedShipFliesWithTheSavedModules) {
    // Module indexes of the shipped item list: 1 mass driver, 2 lance beam, 4 hammer pod, 8 reactive plating.
    PlayerData::SaveSelectedVehicleIndex(1);
    // The key carries the same index as the selected ship. The numbers are matched to the mounts
    // by position: 4 puts the Hammer Pod on the first mount, then 1 the Mass Driver, 2 the Lance
    // Beam and 8 the Reactive Plating.
    engine::Prefs::SetString(PlayerData::LoadoutKey(1), "4 1 2 8");
    Vehicle* ship = Play();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Label(), "Kestrel");
    EXPECT_EQ(Fitted(*ship), (std::vector<std::string>{"Hammer Pod", "Mass Driver", "Lance Beam", "Reactive Plating"}));
    ExpectFlown(*ship);
}

TEST_F(PlayerVehicleTest, ADamagedSaveStillGivesAFlyableShip) {
    struct Case {
        int ship;
        const char* line;
    };
    // The rows cover a ship index far out of range, a line that is mostly not numbers, a line with
    // too large and negative indexes, and one module repeated for every mount.
    for (const Case& c : {Case{99, "4 1 2 8"}, Case{2, "garbage ~~ 7"}, Case{2, "99 -5 3 3 3 3 3"}, Case{0, "0 0 0 0"}}) {
        SCOPED_TRACE(std::to_string(c.ship) + " \"" + c.line + "\"");
        PlayerData::SaveSelectedVehicleIndex(c.ship);
        // The line goes into the loadouts of ships 0 to 2, so the ship that is flown reads it even
        // when the saved index, such as 99, names none of them.
        for (int i = 0; i < 3; ++i) engine::Prefs::SetString(PlayerData::LoadoutKey(i), c.line);
        Vehicle* ship = Play();
        ASSERT_NE(ship, nullptr);
        ExpectFlown(*ship);
        // The fixture's destructor runs only after the last row, so each row drops its own scene
        // before the next one saves and loads.
        engine::SceneManager::Reset();
    }
}

TEST_F(PlayerVehicleTest, TheHudDemoIsTheMissionSceneWithOneEnemyCrossingAhead) {
    auto read = [](const char* name) {
        std::ifstream file(engine::Resources::Root() / "scenes" / name);
        // With exceptions turned off, a missing or malformed file gives a discarded value instead
        // of throwing. That is not an object, so the ASSERT below stops the test.
        return nlohmann::json::parse(file, nullptr, false);
    };
    nlohmann::json demo = read("HudDemo.json");
    const nlohmann::json mission = read("Game.json");
    ASSERT_TRUE(demo.is_object() && mission.is_object());
    auto& objects = demo["objects"];
    const auto crossing = std::find_if(objects.begin(), objects.end(), [](const auto& o) { return o["name"] == "Crossing"; });
    // Guards the erase, which is undefined for the end iterator.
    ASSERT_NE(crossing, objects.end());
    objects.erase(crossing);
    // Compares the whole documents once the extra object is gone. The order of keys in the files
    // does not matter, but the order of the objects array does.
    EXPECT_EQ(demo, mission) << "a change to the mission scene belongs in the HUD demo too";

    Vehicle* ship = Play("HudDemo");
    ASSERT_NE(ship, nullptr);
    ExpectFlown(*ship);
}

}  // namespace
