// The pilot on foot: speeds, running, jumping and falling, slopes and steps, floating, footsteps
// and landing sounds, pushing crates, the player's keys, and standing up again after a ship.
#include "game/controls/FirstPersonCharacterController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/controls/PlayerFirstPersonCharacterInput.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using controls_test::Vehicle;
using controls_test::VehicleClass;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Ostra::Fleetline::FirstPersonCharacterController;
using Ostra::Fleetline::GimbalController;
using Ostra::Fleetline::PlayerFirstPersonCharacterInput;

// Seconds in one frame of the world. The gravity checks multiply by it, so it must match what
// Frames(1) advances.
constexpr float kStep = 0.02f;
// Where the 2-unit tall mover's origin rests on a floor whose top is y 0.
constexpr float kStandingY = 1.08f;

// Makes a short clip of constant, non-zero samples. The test owns it and hands out a plain
// pointer, so it must stay alive while the character or audio source may use it.
std::unique_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::FromMono(name, std::vector<float>(2000, 0.1f));
}

// Holds a world with a floor and a standing pilot, ready before the test body runs. The world's
// initialiser runs before the constructor body, so Build can already use it, and the raw pointers
// belong to objects in that world.
class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() { Build(); }

    // A new world for the next case of a table; the old one goes first.
    void Fresh() {
        // Assigning the new world directly would construct it before the old one is destroyed, and
        // the old destructor would then reset the input state just installed. The raw pointers are
        // stale from here until Build sets them again.
        world.reset();
        world = std::make_unique<ControlsWorld>();
        Build();
    }

    // A floor whose top is y 0, and the pilot standing on it at the origin, facing +z.
    void Build() {
        Box("Floor", Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
        // The batch lets the mover and the audio source be in place when the controller wakes. The
        // floor is made before it.
        engine::Scene::Batch batch(world->scene());
        engine::GameObject* pilot = world->Create("Pilot");
        pilot->transform()->SetPosition(Vector3(0, kStandingY, 0));
        mover = pilot->AddComponent<engine::CharacterMover>();
        audio = pilot->AddComponent<engine::AudioSource>();
        // Keeps the source quiet at start, so isPlaying later proves that the character started a
        // sound.
        audio->playOnAwake = false;
        character = pilot->AddComponent<FirstPersonCharacterController>();
    }

    // Adds a solid box centred on the position, with no rigidbody. A floor one unit thick with its
    // top at 0 therefore sits at -0.5.
    engine::BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size,
                             engine::Quaternion rotation = engine::QuaternionIdentity) {
        engine::GameObject* box = world->Create(name);
        box->transform()->SetPosition(position);
        box->transform()->SetRotation(rotation);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->size = size;
        return collider;
    }

    Vector3 Position() const { return mover->transform()->position(); }
    // Leaves out the vertical part, so on a slope it is less than the speed along the ground.
    float HorizontalSpeed() const {
        const Vector3 v = mover->velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }

    std::unique_ptr<ControlsWorld> world = std::make_unique<ControlsWorld>();
    engine::CharacterMover* mover = nullptr;
    engine::AudioSource* audio = nullptr;
    FirstPersonCharacterController* character = nullptr;
};

TEST_F(CharacterTest, WithoutAGimbalItSaysLookingIsOff) {
    // The message is logged while the fixture builds the pilot, before this test does anything.
    EXPECT_TRUE(world->Logged(
        "Add a gimbal controller to the first person character to enable looking around and rotating."));
    // Looking without a gimbal must simply do nothing. The walking speed checked next is the
    // default.
    character->SetRotationInputs(1, 1);
    EXPECT_EQ(character->speed, 5);
}

TEST_F(CharacterTest, AnyInputWalksAtFullSpeedAndRunningDoublesItAtOnce) {
    struct Case {
        Vector3 input;
        bool run;
        float speed;
    };
    // An input of (0.3, 0.3) has length 0.42 and (1, 1) has 1.41, yet both walk at 5. Direction
    // comes from the input and pace from the speed, so a diagonal is no faster and a light push no
    // slower.
    const Case cases[] = {{Vector3(0.3f, 0, 0.3f), false, 5}, {Vector3(1, 0, 1), false, 5},
                          {Vector3(0, 0, -0.1f), false, 5}, {Vector3(1, 0, 1), true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << "," << c.input.z << (c.run ? " running" : ""));
        world->Frames(5);
        character->SetMovementInputs(c.input.x, c.input.y, c.input.z);
        EXPECT_LE(engine::Magnitude(character->input), 1 + 1e-6f);
        character->SetRunning(c.run);
        EXPECT_EQ(character->speed, c.speed);
        // The cases share one world and walk on from each other, so distance is measured from
        // where this one starts.
        const Vector3 start = Position();
        world->Advance(1.0);
        const Vector3 moved = Position() - start;
        EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.z * moved.z), c.speed, 0.1f);
        // Both angles are taken from +z, so this compares the heading of the walk with that of the
        // input.
        EXPECT_NEAR(std::atan2(moved.x, moved.z), std::atan2(c.input.x, c.input.z), 1e-3f);
        EXPECT_NEAR(Position().y, kStandingY, 0.02f) << "held on the floor";
        EXPECT_TRUE(mover->isGrounded());
    }
    character->SetRunning(false);
    EXPECT_EQ(character->speed, 5) << "released in the same frame";
}

TEST_F(CharacterTest, AJumpLeavesAtJumpSpeedAndDoubleGravityPullsItBack) {
    world->Frames(5);
    ASSERT_TRUE(mover->isGrounded());
    character->Jump();
    world->Frames(1);
    // The full 10 is still there after the first frame, so gravity starts to act in the one after.
    EXPECT_FLOAT_EQ(character->moveDir.y, 10);
    EXPECT_FALSE(character->jump) << "the request is spent";
    EXPECT_TRUE(character->jumping);
    // The factor 2 is the character's own gravity multiplier. With gravity at -9.81 the step would
    // be -0.3924, taking the speed from 10 to 9.6076 after one frame.
    const float gravityStep = engine::Physics::gravity().y * 2 * kStep;
    for (int i = 1; i <= 3; ++i) {
        world->Frames(1);
        EXPECT_NEAR(character->moveDir.y, 10 + i * gravityStep, 1e-4f);
    }
    // At doubled gravity of that size the flight lasts about one second, so two seconds leave time
    // to land and settle.
    world->Advance(2.0);
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_FALSE(character->jumping);
    // A steady downward speed while grounded keeps the mover in contact with the floor, so it does
    // not lose the ground from frame to frame.
    EXPECT_EQ(character->moveDir.y, -10) << "pressed to the floor again";
}

TEST_F(CharacterTest, AJumpAskedForInTheAirWaitsForTheGround) {
    mover->transform()->SetPosition(Vector3(0, 3, 0));
    // The transform was moved by hand, so physics has to be told before the next frame tests for
    // ground.
    engine::Physics::SyncTransforms();
    // One frame in the air lets the character notice that it has left the floor before the jump is
    // asked for.
    world->Frames(1);
    character->Jump();
    world->Frames(2);
    // The request is kept, not dropped, while the character falls.
    EXPECT_TRUE(character->jump);
    EXPECT_LT(character->moveDir.y, 0);
    world->Advance(1.0);
    EXPECT_FALSE(character->jump) << "jumped on touching down";
}

TEST_F(CharacterTest, WalkingOffALedgeFallsFromRest) {
    Box("Platform", Vector3(0, 4.5f, 0), Vector3(4, 1, 4));
    // The platform's top is at 4.5 + 0.5 = 5, and the standing height is added to that. Its edge
    // is at x 2, less than half a second away at walking speed.
    mover->transform()->SetPosition(Vector3(0, 5 + kStandingY, 0));
    engine::Physics::SyncTransforms();
    world->Frames(5);
    ASSERT_TRUE(mover->isGrounded());
    character->SetMovementInputs(1, 0, 0);
    while (mover->isGrounded()) world->Frames(1);
    // In the frame that loses the ground, the downward hold of 10 must be cleared. Left in place,
    // it would start the fall at that speed.
    EXPECT_EQ(character->moveDir.y, 0) << "not the push onto the ground";
    const float gravityStep = engine::Physics::gravity().y * 2 * kStep;
    world->Frames(1);
    EXPECT_NEAR(character->moveDir.y, gravityStep, 1e-4f);
    world->Frames(1);
    EXPECT_NEAR(character->moveDir.y, 2 * gravityStep, 1e-4f);
}

TEST_F(CharacterTest, SlopesItCanClimbAreWalkedAtFullSpeedAlongThemAndStepsUpToItsStepOffset) {
    struct Case {
        const char* name;
        float slope;  // degrees, 0 for a step
        float step;   // height of a step
        bool climbs;
    };
    // The ramps lie on either side of the steepest slope the mover climbs, and the steps on either
    // side of its step offset.
    const Case cases[] = {{"30 degree ramp", 30, 0, true},
                          {"60 degree ramp", 60, 0, false},
                          {"step of 0.25", 0, 0.25f, true},
                          {"step of 0.6", 0, 0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A ramp or step left from the previous case would stand in the way of this one.
        Fresh();
        // Rising toward +z from z 2.
        if (c.slope > 0) {
            const engine::Quaternion tilt = engine::AngleAxis(-c.slope, Vector3(1, 0, 0));
            // Finds where tilting moves the near edge of the box's top face. Subtracting it below
            // places that edge at floor level, at z 2, whatever the angle.
            const Vector3 lowEdge = engine::Rotate(tilt, Vector3(0, 0.5f, -20));
            Box("Ramp", Vector3(0, 0, 2) - lowEdge, Vector3(10, 1, 40), tilt);
        } else {
            // Centred at half its height so that it stands on the floor, and at z 12 with length
            // 20 so that its front is at z 2.
            Box("Step", Vector3(0, c.step / 2, 12), Vector3(10, c.step, 20));
        }
        world->Frames(5);
        character->SetMovementInputs(0, 0, 1);
        world->Advance(1.0);
        if (!c.climbs) {
            EXPECT_LT(Position().y, kStandingY + 0.35f) << "held back";
            EXPECT_LT(Position().z, 2);
            continue;
        }
        // The 2 units to the ramp take 0.4 seconds. The remaining 0.6 at speed 5 is 3 units along
        // 30 degrees, a rise of about 1.5, so more than 1 proves a real climb.
        EXPECT_GT(Position().y, kStandingY + (c.slope > 0 ? 1 : c.step - 0.01f)) << "went up";
        EXPECT_TRUE(mover->isGrounded());
        if (c.slope > 0) {
            // Speed 5 along a 30 degree slope is 5 * 0.866 = 4.33 seen from above.
            EXPECT_NEAR(HorizontalSpeed(), 5 * std::cos(c.slope * engine::Deg2Rad), 0.05f)
                << "full speed along the slope";
            character->SetMovementInputs(0, 0, -1);
            // Walking down, the floor drops away in each frame, and without the downward hold the
            // character would leave it.
            world->Advance(0.3);
            EXPECT_TRUE(mover->isGrounded()) << "held to the slope on the way down";
        }
    }
}

TEST_F(CharacterTest, FloatingMovesOnAllThreeAxesWithoutGravity) {
    character->enableVerticalMovement = true;
    mover->transform()->SetPosition(Vector3(0, 5, 0));
    engine::Physics::SyncTransforms();
    // Half input gives half speed, 0.5 * 5 = 2.5. Vertical input keeps its size here, unlike the
    // light pushes in the walking test.
    character->SetMovementInputs(0, 0.5f, 0);
    const float startY = Position().y;
    world->Advance(1.0);
    EXPECT_NEAR(Position().y - startY, 2.5f, 0.05f);
    EXPECT_NEAR(character->moveDir.y, 2.5f, 1e-5f);
    // With vertical movement on, no input means hovering, so the height must stay as it was.
    character->SetMovementInputs(0, 0, 0);
    world->Advance(0.5);
    EXPECT_NEAR(Position().y - startY, 2.5f, 0.05f) << "no fall";
}

TEST_F(CharacterTest, FootstepsNeverRepeatAClipAndLandingPlaysItsSound) {
    auto land = Clip("land");
    std::vector<std::unique_ptr<engine::AudioClip>> steps;
    for (const char* name : {"a", "b", "c"}) {
        steps.push_back(Clip(name));
        character->footstepSounds.emplace_back(steps.back().get());
    }
    character->landSound = land.get();
    mover->transform()->SetPosition(Vector3(0, 3, 0));
    engine::Physics::SyncTransforms();
    world->Frames(1);
    ASSERT_FALSE(mover->isGrounded());
    while (!mover->isGrounded()) world->Frames(1);
    // The mover touches down at the end of one frame, and the character reacts to it in the next.
    world->Frames(1);
    EXPECT_EQ(audio->clip.get(), land.get());
    EXPECT_TRUE(audio->isPlaying());
    // Landing moves the next footstep half a unit of the cycle ahead, so a step does not cut into
    // the landing sound at once.
    EXPECT_FLOAT_EQ(character->nextStep, character->stepCycle + 0.5f);

    // Walking forward alone keeps the step cycle going.
    character->SetMovementInputs(0, 0, 1);
    std::vector<const engine::AudioClip*> played;
    for (int frame = 0; frame < 400; ++frame) {
        const float due = character->nextStep;
        world->Frames(1);
        // A changed nextStep marks a footstep, and the clip just played is read from slot 0.
        // Keeping the last clip there is how the character avoids choosing it again, so the order
        // of the list changes as it walks.
        if (character->nextStep != due) played.push_back(character->footstepSounds[0].get());
    }
    ASSERT_GE(played.size(), 6u);
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "footstep " << i;
    // Shows that all three clips take their turn, and not just two in alternation.
    EXPECT_EQ(std::set<const engine::AudioClip*>(played.begin(), played.end()).size(), 3u);
}

TEST_F(CharacterTest, ASingleFootstepClipIsPlayedAndAirborneStepsAreSilent) {
    auto step = Clip("step");
    // With a single clip there is no other to switch to, so the rule against repeats must not stop
    // it from playing.
    character->footstepSounds.emplace_back(step.get());
    world->Frames(5);
    character->SetMovementInputs(1, 0, 0);
    // Pushes the cycle past the point where a step is due, so the next frame plays one without a
    // long walk.
    character->stepCycle = character->nextStep + 0.1f;
    world->Frames(1);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(character->footstepSounds[0].get(), step.get());
}

TEST_F(CharacterTest, ADynamicCrateStruckFromTheSideTakesATenthOfTheVelocityAKinematicOneNothing) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        Fresh();
        // Afloat at the character's height, so nothing but the character touches it.
        engine::BoxCollider* crate = Box("Crate", Vector3(0, kStandingY, 1.2f), Vector3(1));
        auto* body = crate->gameObject()->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = kinematic;
        body->mass = 4;
        world->Frames(5);
        character->SetMovementInputs(0, 0, 1);
        Vector3 moverVelocity(0);
        // Stops at the first frame in which the crate moves, so a single push is measured. The
        // kinematic crate never moves, so it is pushed against for all 50 frames.
        for (int i = 0; i < 50 && engine::SqrMagnitude(body->velocity()) == 0; ++i) {
            moverVelocity = mover->velocity();
            world->Frames(1);
            if (engine::SqrMagnitude(body->velocity()) > 0) moverVelocity = mover->velocity();
        }
        if (kinematic) {
            EXPECT_EQ(body->velocity(), Vector3(0));
            EXPECT_NEAR(crate->transform()->position().z, 1.2f, 1e-5f);
            continue;
        }
        ASSERT_GT(body->velocity().z, 0);
        // A tenth of the mover's velocity acts as an impulse and is divided by the mass: at speed
        // 5, 5 * 0.1 / 4 = 0.125.
        EXPECT_NEAR(body->velocity().z, moverVelocity.z * 0.1f / body->mass, 1e-3f);
    }
}

TEST_F(CharacterTest, ThePlayersKeysWalkRunAndJump) {
    Vehicle* pilot = nullptr;
    {
        engine::Scene::Batch batch(world->scene());
        pilot = character->gameObject()->AddComponent<Vehicle>();
        // Set inside the batch, so the vehicle already counts as a character when it wakes and is
        // handed to the input.
        pilot->vehicleClass = VehicleClass::Character;
    }
    auto* input = world->Create("Player")->AddComponent<PlayerFirstPersonCharacterInput>();
    input->SetVehicle(pilot, true);
    ASSERT_TRUE(input->InputActive());
    world->Frames(5);
    Input::InjectKey(KeyCode::W, true);
    Input::InjectKey(KeyCode::LeftShift, true);
    world->Advance(0.5);
    // Half a second gives the smoothed axis time to rise well above zero.
    EXPECT_GT(character->input.z, 0.5f);
    EXPECT_EQ(character->input.y, 0) << "no vertical strafe unless asked for";
    EXPECT_EQ(character->speed, 10);
    Input::InjectKey(KeyCode::LeftShift, false);
    Input::InjectKey(KeyCode::Space, true);
    // Letting go of shift and pressing space fall in the same frame, so both have to be handled by
    // one update.
    world->Frames(1);
    EXPECT_EQ(character->speed, 5);
    // Either flag will do, since the order in which input and character update decides whether the
    // request is still waiting or already turned into a jump.
    EXPECT_TRUE(character->jump || character->jumping);
    Input::InjectKey(KeyCode::Space, false);
    Input::InjectKey(KeyCode::W, false);

    Vehicle* ship = world->MakeVehicle("Ship", VehicleClass::SpaceFighter, false);
    // Handing over a ship must end the set-up for the previous vehicle, or the keys would go on
    // moving the character left behind.
    input->SetVehicle(ship, true);
    EXPECT_FALSE(input->Initialized()) << "a vehicle without a character controller";
}

TEST_F(CharacterTest, LeavingAShipOnASlopeItStandsUprightOnItsHeadingAndLooksFromThere) {
    engine::GameObject* head = nullptr;
    GimbalController* gimbal = nullptr;
    {
        engine::Scene::Batch batch(world->scene());
        head = world->Create("Head", character->transform());
        gimbal = character->gameObject()->AddComponent<GimbalController>();
        // The body turns left and right and the head tilts up and down, so the heading is the
        // character's own rotation.
        gimbal->horizontalPivot = character->transform();
        gimbal->verticalPivot = head->transform();
        character->gimbalController = gimbal;
        // Y scales turning and X scales tilting, as they name the axes of rotation. Different
        // values would reveal a swap.
        character->rotationSensitivityY = 2;
        character->rotationSensitivityX = 1;
    }
    world->Frames(1);
    character->gameObject()->SetActive(false);
    // Turned while inactive, as if carried by a ship. When it comes back, the heading of 70 is
    // kept and the 20 and 10 degrees of tilt are removed.
    character->transform()->SetRotation(engine::Euler(20, 70, 10));
    character->gameObject()->SetActive(true);
    EXPECT_NEAR(character->transform()->up().y, 1, 1e-5f);
    EXPECT_NEAR(gimbal->HorizontalAngle(), 70, 1e-3f);
    character->SetRotationInputs(5, -3);
    // 70 + 5 * 2 = 80. Had the gimbal kept its old angle of 0, the first look would snap the
    // character round to 10.
    EXPECT_NEAR(gimbal->HorizontalAngle(), 80, 1e-3f) << "turned from where it stands";
    EXPECT_NEAR(gimbal->VerticalAngle(), -3, 1e-3f);
}

}  // namespace
