// The shipped landing scene, played headless with the player's keys: the fighter lands on the
// pad, the pilot climbs out, walks ten units away with the first-person camera riding in their
// head, walks back, boards, and the fighter takes off again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/cameras/VehicleCamera.h"
#include "game/controls/ShipLander.h"
#include "game/controls/VehicleEnterExitManager.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::GameAgent;
using controls_test::Vehicle;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Ostra::Fleetline::ShipLander;
using Ostra::Fleetline::VehicleEnterExitManager;
using State = ShipLander::ShipLanderState;

// The pad's top, where the ground the fighter lands on is.
constexpr float kPadTop = 0.25f;

// Loads the scene and looks up its actors by name. A failed lookup leaves a null pointer instead
// of crashing the constructor, so a test has to assert the pointers before it uses the helpers,
// which dereference them unchecked.
class LanderDemoTest : public ::testing::Test {
protected:
    LanderDemoTest() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("LanderDemo"));
        world.Frames(2);
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        fighter = scene ? scene->Find("Fighter") : nullptr;
        // The pilot waits aboard, inactive, where a search by name does not look.
        const auto* ship = fighter ? fighter->GetComponent<VehicleEnterExitManager>() : nullptr;
        pilot = ship && ship->Child() ? ship->Child()->gameObject() : nullptr;
        engine::GameObject* player = scene ? scene->Find("PlayerAgent") : nullptr;
        agent = player ? player->GetComponent<GameAgent>() : nullptr;
        engine::GameObject* rigObject = scene ? scene->Find("VehicleCamera") : nullptr;
        rig = rigObject ? rigObject->GetComponent<Ostra::Fleetline::VehicleCamera>() : nullptr;
    }
    // The destructor's body runs before the members are destroyed, so the scene is reset while
    // `world` still exists.
    ~LanderDemoTest() override { engine::SceneManager::Reset(); }

    // One frame sees the key down and the next sees it up, so two presses of the same key in a row
    // count as two separate presses.
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        world.Frames(1);
        Input::InjectKey(key, false);
        world.Frames(1);
    }

    // Holds the key until the pilot is `distance` from `from`, for at most `seconds`.
    void WalkUntil(KeyCode key, Vector3 from, float distance, bool farther, double seconds) {
        // The distance is checked before each frame, so a pilot already at the goal takes no step.
        // Running out of time does not fail the test here; the caller has to check where the pilot
        // ended up.
        Input::InjectKey(key, true);
        for (double t = 0; t < seconds; t += world.frameSeconds()) {
            const float d = engine::Distance(Flat(pilot->transform()->position()), Flat(from));
            if (farther ? d >= distance : d <= distance) break;
            world.Frames(1);
        }
        Input::InjectKey(key, false);
        // Half a second without the key lets the pilot come to rest before positions and prompts
        // are read.
        world.Advance(0.5);
    }

    // Drops the height, so that walking distances count only movement across the ground.
    static Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }

    // "(hidden)" covers a missing object, an inactive one and one without a Text, while an empty
    // string means a visible text that shows nothing. The test relies on that difference between a
    // prompt with nothing to offer and a HUD that is switched off.
    std::string TextOf(const char* path) const {
        engine::GameObject* object = engine::SceneManager::ActiveScene()->Find(path);
        const auto* text = object && object->activeInHierarchy() ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(hidden)";
    }

    ShipLander* Lander() const { return fighter->GetComponent<ShipLander>(); }
    // How far the rendering camera is from the pilot's eyes.
    float CameraFromEyes() const {
        return engine::Distance(rig->MainCamera()->transform()->position(),
                                pilot->transform()->Find("Head")->position());
    }

    ControlsWorld world;
    engine::GameObject* fighter = nullptr;
    engine::GameObject* pilot = nullptr;
    GameAgent* agent = nullptr;
    Ostra::Fleetline::VehicleCamera* rig = nullptr;
};

// Each stage starts from the state the one before left behind, so the order matters: `landed` is
// the reference for the climb at the end, and `exit` for both walks. ASSERT is used where a
// failure would make the later stages meaningless.
TEST_F(LanderDemoTest, LandClimbOutWalkTenUnitsBoardAgainAndTakeOff) {
    ASSERT_TRUE(fighter && pilot && agent && rig);
    ASSERT_EQ(agent->Vehicle(), fighter->GetComponent<Vehicle>());
    EXPECT_EQ(Lander()->CurrentState(), State::Launched);
    EXPECT_EQ(TextOf("Fighter/Prompts/Land"), "PRESS L TO LAND");
    EXPECT_EQ(TextOf("Fighter/Prompts/Exit"), "") << "no way out in flight";
    Press(KeyCode::F);
    EXPECT_EQ(agent->Vehicle(), fighter->GetComponent<Vehicle>()) << "F refused while flying";

    Press(KeyCode::L);
    EXPECT_EQ(Lander()->CurrentState(), State::Landing);
    world.Advance(3.1);
    ASSERT_EQ(Lander()->CurrentState(), State::Landed);
    const Vector3 landed = fighter->transform()->position();
    // The pad's top at 0.25 plus 2.5 puts the landed fighter's origin at 2.75.
    EXPECT_NEAR(landed.y, kPadTop + 2.5f, 1e-3f);
    EXPECT_LT(std::abs(landed.x), 20.0f) << "on the pad";
    EXPECT_LT(std::abs(landed.z), 20.0f);
    EXPECT_EQ(TextOf("Fighter/Prompts/Land"), "PRESS L TO LAUNCH");
    EXPECT_EQ(TextOf("Fighter/Prompts/Exit"), "PRESS F TO EXIT");

    Press(KeyCode::F);
    ASSERT_EQ(agent->Vehicle(), pilot->GetComponent<Vehicle>());
    EXPECT_TRUE(pilot->activeSelf());
    EXPECT_EQ(TextOf("Fighter/Prompts/Land"), "(hidden)") << "the ship's HUD goes with the pilot";
    world.Advance(0.5);
    const Vector3 exit = pilot->transform()->position();
    // The pilot's origin belongs 0.9 above the pad, at 1.15; the wide tolerance only has to tell
    // standing from falling or floating.
    EXPECT_NEAR(exit.y, kPadTop + 0.9f, 0.1f) << "standing on the pad";
    EXPECT_EQ(TextOf("Pilot/Prompt/Text"), "PRESS F TO ENTER") << "still beside the ship";
    EXPECT_EQ(rig->TargetVehicle(), pilot->GetComponent<Vehicle>());
    EXPECT_LT(CameraFromEyes(), 1e-3f);

    // Ten units within the five second limit needs an average of at least 2 units per second.
    WalkUntil(KeyCode::W, exit, 10, true, 5);
    const Vector3 away = pilot->transform()->position();
    EXPECT_GE(engine::Distance(Flat(away), Flat(exit)), 10);
    EXPECT_NEAR(away.y, exit.y, 0.05f) << "walked on the pad";
    EXPECT_EQ(TextOf("Pilot/Prompt/Text"), "") << "out of the ship's reach";
    EXPECT_LT(CameraFromEyes(), 1e-3f) << "the camera walked along";
    // The key that boards beside the ship must do nothing here, and the pilot stays the agent's
    // vehicle.
    Press(KeyCode::F);
    EXPECT_EQ(agent->Vehicle(), pilot->GetComponent<Vehicle>()) << "nothing to board out here";

    // Coming within one unit of the exit point is enough to bring the prompt back; the pilot need
    // not return to the exact spot.
    WalkUntil(KeyCode::S, exit, 1, false, 5);
    EXPECT_EQ(TextOf("Pilot/Prompt/Text"), "PRESS F TO ENTER");
    Press(KeyCode::F);
    ASSERT_EQ(agent->Vehicle(), fighter->GetComponent<Vehicle>());
    EXPECT_FALSE(pilot->activeSelf());
    EXPECT_EQ(rig->TargetVehicle(), fighter->GetComponent<Vehicle>());

    Press(KeyCode::L);
    EXPECT_EQ(Lander()->CurrentState(), State::Launching);
    world.Advance(3.1);
    EXPECT_EQ(Lander()->CurrentState(), State::Launched);
    // With the launch finished, the body must be back under the physics simulation, or the
    // engines' forces would not move it.
    EXPECT_FALSE(fighter->GetComponent<engine::Rigidbody>()->isKinematic);
    // The climb is measured from the landed height: 2.75 + 17.5 is 20.25, give or take half a
    // unit.
    EXPECT_NEAR(fighter->transform()->position().y, landed.y + 17.5f, 0.5f);
}

}  // namespace
