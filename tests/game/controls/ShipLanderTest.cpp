// Landing and take-off: the manoeuvres and their timing, landing on slopes, what is refused and
// when, the L key and its prompts, and the pilot kept aboard until the ship stands on the ground.
#include "game/controls/ShipLander.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/controls/HUDShipLander.h"
#include "game/controls/ShipEnterExitManager.h"
#include "game/controls/ShipLanderInput.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::Vehicle;
using controls_test::VehicleClass;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Ostra::Fleetline::HUDShipLander;
using Ostra::Fleetline::ShipEnterExitManager;
using Ostra::Fleetline::ShipLander;
using Ostra::Fleetline::ShipLanderInput;
using Ostra::Fleetline::VehicleEnterExitManager;
using State = ShipLander::ShipLanderState;

// Takes a ship down to the ground and up again, first by calling the lander and then through the L
// key. ShipLanderTest builds the ground and the ship and logs the lander's four events in the
// order they fire; LanderAtTheKeys adds a prompt and a pilot's input to the same scene. A full
// round goes from Launched through Landing, Landed and Launching back to Launched, with three
// seconds for each manoeuvre by default. Ground has to exist on this layer before Land has any
// effect, because the lander looks for it with a mask made from this index.
constexpr int kGroundLayer = 10;

class ShipLanderTest : public ::testing::Test {
protected:
    // Flat ground whose top is y 0, on the ground layer, reaching far around the origin.
    void Ground(Vector3 normal = engine::Vector3Up) {
        engine::GameObject* ground = world->Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->transform()->SetRotation(engine::FromToRotation(engine::Vector3Up, normal));
        // The box is one unit thick around its centre, so half a unit back along the normal puts
        // its top face through the origin, whatever the tilt.
        ground->transform()->SetPosition(-normal * 0.5f);
        ground->AddComponent<engine::BoxCollider>()->size = Vector3(400, 1, 400);
    }

    ShipLander* Ship(State state, Vector3 position, engine::Quaternion rotation = engine::QuaternionIdentity) {
        engine::Scene::Batch batch(world->scene());
        vehicle = world->MakeVehicle("Ship", VehicleClass::SpaceFighter, false);
        vehicle->transform()->SetPosition(position);
        vehicle->transform()->SetRotation(rotation);
        body = vehicle->GetComponent<engine::Rigidbody>();
        // Without this a ship in flight would sink while frames pass, and the heights the tests
        // start from would no longer hold.
        body->useGravity = false;
        lander = vehicle->gameObject()->AddComponent<ShipLander>();
        // Writes the starting state directly, without a manoeuvre. The ship announces that state
        // in its first frame, which is why tests either expect the extra event or clear the log
        // after one frame.
        lander->currentState = state;
        lander->groundMask = 1 << kGroundLayer;
        // The listeners go on before the first frame, so the announcement at the start is logged
        // as well.
        lander->onShipLaunched.AddListener([this] { events.push_back("launched"); });
        lander->onShipLaunching.AddListener([this] { events.push_back("launching"); });
        lander->onShipLanded.AddListener([this] { events.push_back("landed"); });
        lander->onShipLanding.AddListener([this] { events.push_back("landing"); });
        return lander;
    }

    Vector3 Position() const { return vehicle->transform()->position(); }

    // A new world for the next case of a table; the old one goes first.
    void Fresh() {
        // Assigning alone would build the new world while the old one was still alive. The
        // vehicle, body and lander pointers are stale from here until Ship is called again.
        world.reset();
        world = std::make_unique<ControlsWorld>();
        events.clear();
    }

    std::unique_ptr<ControlsWorld> world = std::make_unique<ControlsWorld>();
    Vehicle* vehicle = nullptr;
    engine::Rigidbody* body = nullptr;
    ShipLander* lander = nullptr;
    std::vector<std::string> events;
};

TEST_F(ShipLanderTest, TakeOffRisesSeventeenAndAHalfUnitsInThreeSecondsAndHandsTheShipBackToPhysics) {
    Ground();
    // Stands at 2.5, the height at which a landed ship rests above flat ground, so the climb of
    // 17.5 ends at 20. The odd x and z values show that the ship rises straight up.
    Ship(State::Landed, Vector3(3, 2.5f, -4));
    world->Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"landed"})) << "a ship placed landed says so at the start";
    EXPECT_TRUE(body->isKinematic) << "and stays put";
    events.clear();

    lander->Launch();
    EXPECT_EQ(lander->CurrentState(), State::Launching);
    world->Advance(1.5);
    EXPECT_TRUE(body->isKinematic);
    // Only loose bounds, one unit from either end, because the height halfway depends on the shape
    // of the default curve.
    EXPECT_GT(Position().y, 2.5f + 1);
    EXPECT_LT(Position().y, 20 - 1);
    // Brings the total to 3.02 s, one frame of 0.02 s past the end, so the finishing step has run
    // even if the summed frame times fall a little short of three seconds.
    world->Advance(1.52);
    EXPECT_EQ(lander->CurrentState(), State::Launched);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_NEAR(Position().y, 20, 1e-3f);
    EXPECT_NEAR(Position().x, 3, 1e-4f);
    EXPECT_NEAR(Position().z, -4, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"launching", "launched"}));
}

TEST_F(ShipLanderTest, ACurveThatOvershootsCarriesTheShipPastItsMark) {
    Ground();
    Ship(State::Landed, Vector3(0, 2.5f, 0));
    // The curve turns the share of time gone into the share of the climb, and values above 1 are
    // not cut off. Halfway it gives 1.5, which is 2.5 + 17.5 * 1.5 = 28.75, and the last key
    // brings the ship back to 20.
    lander->launchCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    world->Frames(1);
    lander->Launch();
    world->Advance(1.5);
    EXPECT_NEAR(Position().y, 2.5f + 17.5f * 1.5f, 0.2f);
    world->Advance(1.6);
    EXPECT_NEAR(Position().y, 20, 1e-3f);
}

// Ground tilted 30 degrees, across the ship's heading, along it, and at an angle to it: the ship
// ends 2.5 units out from the hit point along the normal, its up axis on the normal and its nose
// on the heading it had.
TEST_F(ShipLanderTest, OnASlopeItRestsAlongTheNormalWithTheNoseOnItsHeading) {
    struct Case {
        const char* name;
        Vector3 tiltAxis;
    };
    const Case cases[] = {{"across", Vector3(0, 0, 1)}, {"along", Vector3(1, 0, 0)}, {"angled", Vector3(1, 0, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Vector3 normal = engine::Rotate(engine::AngleAxis(30, engine::Normalized(c.tiltAxis)), engine::Vector3Up);
        Ground(normal);
        // Flying north, nose pitched down 10 degrees and rolled 20.
        Ship(State::Launched, Vector3(0, 12, 0), engine::Euler(10, 0, 20));
        world->Frames(1);
        engine::RaycastHit below;
        // The hit is taken before the manoeuvre moves the ship, because the resting place is
        // measured from it.
        ASSERT_TRUE(lander->CheckCanLand(below));
        lander->Land();
        EXPECT_EQ(lander->CurrentState(), State::Landing);
        world->Advance(3.02);
        EXPECT_EQ(lander->CurrentState(), State::Landed);
        EXPECT_TRUE(body->isKinematic);
        // The distance runs along the normal and not straight up. On a 30 degree slope, 2.5
        // straight up would leave only 2.5 * cos 30 = 2.17 between the ship and the surface.
        EXPECT_LT(engine::Distance(Position(), below.point + normal * 2.5f), 5e-3f);
        EXPECT_NEAR(engine::Dot(vehicle->transform()->up(), normal), 1, 1e-5f);
        const Vector3 nose = vehicle->transform()->forward();
        // The nose may point up or down with the slope, so only its sideways part has to vanish
        // and its northward part has to stay positive.
        EXPECT_NEAR(nose.x, 0, 1e-5f) << "still heading north";
        EXPECT_GT(nose.z, 0);
        EXPECT_EQ(events, (std::vector<std::string>{"launched", "landing", "landed"}));
    }
}

// A nose pointing straight down has no level part to take a heading from. The up axis is level in
// that pose, so it supplies the heading instead.
TEST_F(ShipLanderTest, ANoseStraightDownLandsOnTheHeadingItsTopFaced) {
    Ground();
    Ship(State::Launched, Vector3(0, 12, 0), engine::Euler(90, 0, 0));
    world->Frames(1);
    // Read before landing, since the manoeuvre turns the ship upright and this direction would be
    // lost.
    const Vector3 top = vehicle->transform()->up();
    lander->Land();
    world->Advance(3.02);
    EXPECT_NEAR(engine::Dot(vehicle->transform()->forward(), engine::Normalized(Vector3(top.x, 0, top.z))), 1, 1e-4f);
    EXPECT_NEAR(vehicle->transform()->up().y, 1, 1e-5f);
}

// Each refusal must leave the state, its start time, the body's kinematic flag and the event log
// as they were. An unchanged start time matters most in the middle of a manoeuvre, where it shows
// that the call did not begin it again.
TEST_F(ShipLanderTest, GroundOutOfReachOrTheWrongStateRefusesSilently) {
    struct Case {
        const char* name;
        State state;
        float height;
        bool land;
    };
    const Case cases[] = {
        {"ground 25 below", State::Launched, 25, true},  {"land while landed", State::Landed, 2.5f, true},
        {"land while landing", State::Landing, 10, true}, {"land while launching", State::Launching, 10, true},
        {"launch in flight", State::Launched, 10, false}, {"launch while landing", State::Landing, 10, false},
        {"launch while launching", State::Launching, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Ground();
        Ship(c.state, Vector3(0, c.height, 0));
        world->Frames(1);
        // Drops the announcement from the first frame, so anything logged later comes from the
        // refused call.
        events.clear();
        const float startTime = lander->currentStateStartTime;
        const bool kinematic = body->isKinematic;
        c.land ? lander->Land() : lander->Launch();
        EXPECT_EQ(lander->CurrentState(), c.state);
        EXPECT_EQ(lander->currentStateStartTime, startTime);
        EXPECT_EQ(body->isKinematic, kinematic);
        EXPECT_TRUE(events.empty());
    }
}

// The real ground is 25 below and out of reach, while the volume reaches up to y 12, only 13 below
// the ship. If triggers counted as ground, landing would be allowed here.
TEST_F(ShipLanderTest, ATriggerVolumeOnTheGroundLayerIsNotGround) {
    Ground();
    Ship(State::Launched, Vector3(0, 25, 0));
    engine::GameObject* volume = world->Create("Volume");
    volume->SetLayer(kGroundLayer);
    volume->transform()->SetPosition(Vector3(0, 10, 0));
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size = Vector3(10, 4, 10);
    box->isTrigger = true;
    world->Frames(1);
    EXPECT_FALSE(lander->CheckCanLand());
    lander->Land();
    EXPECT_EQ(lander->CurrentState(), State::Launched);
}

TEST_F(ShipLanderTest, NoTimeForAManoeuvreFinishesItAtTheFirstStep) {
    Ground();
    Ship(State::Launched, Vector3(0, 10, 0));
    // With no time to spread the movement over, there is no share of the way to work out, so the
    // step after Land has to put the ship straight into its final pose.
    lander->landTime = 0;
    world->Frames(1);
    lander->Land();
    world->Frames(1);
    EXPECT_EQ(lander->CurrentState(), State::Landed);
    EXPECT_NEAR(Position().y, 2.5f, 1e-4f);
}

// The L key, the prompt beside the ship's HUD and the pilot's way out.
class LanderAtTheKeys : public ShipLanderTest {
protected:
    void SetUp() override {
        Ground();
        Ship(State::Launched, Vector3(0, 10, 0));
        {
            engine::Scene::Batch batch(world->scene());
            engine::GameObject* prompt = world->Create("Prompt", vehicle->transform());
            hud = prompt->AddComponent<HUDShipLander>();
            text = prompt->AddComponent<engine::Text>();
            hud->promptText = text;
            hud->shipLander = lander;
            input = world->Create("Pilot")->AddComponent<ShipLanderInput>();
        }
        // Only the vehicle is handed over. The input has to find the lander and the HUD on it by
        // itself, and the first test below checks that it found this HUD.
        input->SetVehicle(vehicle, true);
    }

    // Includes a frame with the key up, so that calling it again makes a new press. Both frames
    // also count towards a manoeuvre that is under way.
    void PressL() {
        Input::InjectKey(KeyCode::L, true);
        world->Frames(1);
        Input::InjectKey(KeyCode::L, false);
        world->Frames(1);
    }

    HUDShipLander* hud = nullptr;
    engine::Text* text = nullptr;
    ShipLanderInput* input = nullptr;
};

TEST_F(LanderAtTheKeys, LLandsInFlightLaunchesWhenLandedAndDoesNothingOnTheWay) {
    ASSERT_TRUE(input->InputActive());
    EXPECT_EQ(input->hudShipLander.get(), hud);
    world->Frames(1);
    // The wording comes from the input's binding and is not set by the fixture, so it has to be
    // there after a frame.
    EXPECT_EQ(hud->launchPrompt, "PRESS L TO LAUNCH");
    EXPECT_EQ(hud->landPrompt, "PRESS L TO LAND");
    EXPECT_EQ(text->text, "PRESS L TO LAND");

    PressL();
    EXPECT_EQ(lander->CurrentState(), State::Landing);
    EXPECT_EQ(text->text, "");
    PressL();
    EXPECT_EQ(lander->CurrentState(), State::Landing) << "the key does nothing on the way down";
    // The two presses have already used a few frames of the landing, so 3.0 s more are enough to
    // finish it.
    world->Advance(3.0);
    EXPECT_EQ(lander->CurrentState(), State::Landed);
    EXPECT_EQ(text->text, "PRESS L TO LAUNCH");

    PressL();
    EXPECT_EQ(lander->CurrentState(), State::Launching);
    const float startTime = lander->currentStateStartTime;
    PressL();
    EXPECT_EQ(lander->CurrentState(), State::Launching) << "nor on the way up";
    // The state alone would look the same if the press had started the take-off afresh; the start
    // time would not.
    EXPECT_EQ(lander->currentStateStartTime, startTime);
    world->Advance(3.0);
    EXPECT_EQ(lander->CurrentState(), State::Launched);
    // Take-off ends 20 above the ground, right at the default reach of the ground test.
    lander->minCanLandHeight = 21;
    world->Frames(1);
    EXPECT_EQ(text->text, "PRESS L TO LAND");
}

TEST_F(LanderAtTheKeys, ARebindShowsInThePromptsAndNoGroundInReachShowsNone) {
    // Rebinds after the vehicle was taken, so the prompts must be made again from the current key
    // and not just once at binding.
    input->landingInput.key = KeyCode::K;
    vehicle->transform()->SetPosition(Vector3(0, 25, 0));
    world->Frames(2);
    EXPECT_EQ(hud->landPrompt, "PRESS K TO LAND");
    // The stored prompt already names the new key, but at 25 up there is no ground to land on and
    // so nothing is shown.
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(lander->CheckCanLand());
}

TEST_F(LanderAtTheKeys, WithoutALanderTheInputStaysIdleAndWithoutAPromptItStillWorks) {
    Vehicle* plain = world->MakeVehicle("Plain", VehicleClass::SpaceFighter, false);
    input->SetVehicle(plain, true);
    EXPECT_FALSE(input->Initialized());
    // The prompt has to be gone before the ship is taken again, so that the input finds no HUD
    // this time and must manage with the lander alone.
    world->scene().Destroy(hud->gameObject());
    world->Frames(1);
    input->SetVehicle(vehicle, true);
    ASSERT_TRUE(input->InputActive());
    PressL();
    EXPECT_EQ(lander->CurrentState(), State::Landing);
}

TEST_F(LanderAtTheKeys, ThePilotMayLeaveOnlyALandedShip) {
    auto* ship = vehicle->gameObject()->AddComponent<ShipEnterExitManager>();
    Vehicle* walker = world->MakeVehicle("Walker", VehicleClass::Character, false);
    auto* pilot = walker->gameObject()->AddComponent<VehicleEnterExitManager>();
    // The ship is in flight here as well, but the rule being checked is that a pilot has to be
    // aboard before anyone can leave.
    EXPECT_FALSE(ship->CanExitToChild()) << "nobody aboard";
    pilot->AddEnterableVehicle(ship);
    pilot->EnterParent(0);
    for (State state : {State::Launched, State::Landing, State::Launching}) {
        // The state is written directly and no frame runs, so the answer must come from the
        // lander's state at the moment of asking.
        lander->currentState = state;
        EXPECT_FALSE(ship->CanExitToChild()) << static_cast<int>(state);
    }
    lander->currentState = State::Landed;
    EXPECT_TRUE(ship->CanExitToChild());

    Vehicle* other = world->MakeVehicle("NoLander", VehicleClass::SpaceFighter, false);
    auto* plain = other->gameObject()->AddComponent<ShipEnterExitManager>();
    // Reports the pilot as entered without going through boarding. Somebody has to count as
    // aboard, or the answer would be no for that reason alone.
    plain->OnChildEntered(pilot);
    EXPECT_TRUE(plain->CanExitToChild()) << "a ship without a lander lets the pilot out anywhere";
}

}  // namespace
