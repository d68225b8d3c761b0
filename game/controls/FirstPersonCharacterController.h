#pragma once
// A pilot on foot: walks, runs, jumps and falls through the engine's character mover on the same
// object, and plays footstep, jump and landing sounds from the audio source beside it.
//
//   SetMovementInputs(h, v, f)  (sideways, vertical, forward), scaled to length 1 when longer
//   SetRunning(r)               speed is runSpeed while running, else walkSpeed, at once
//   Jump()                      requested until the character stands on the ground in a step
//   SetRotationInputs(h, v)     turns the look gimbal: rotationSensitivityY · h, rotationSensitivityX · v
//
// Each physics step the input, on the mover's own axes, is laid onto the ground below (a sphere
// cast of the mover's radius, half its height down) and made a unit vector, so any input walks at
// full speed up or down a slope; on the ground the character is held down at stickToGroundForce
// (or leaves it at jumpSpeed), in the air gravity × gravityMultiplier accumulates. With
// enableVerticalMovement it floats: input × speed on all three axes, no gravity, no jumping.
// Slopes and steps are the mover's: it climbs up to its slopeLimit and stepOffset.
//
// Footsteps fall every stepInterval of the step cycle, which runs on while the character moves
// with any movement input; a new clip each time, never the one just played. Dynamic bodies the
// character walks into get a tenth of its velocity as an impulse at the contact.
//
// Activating the object again (a pilot leaving a ship at its spawn point) stands it upright on
// its heading and has the gimbal take up its pivots as they are.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/CollisionFlags.h"
#include "game/cameras/GimbalController.h"

namespace Ostra::Fleetline {

class FirstPersonCharacterController : public engine::Component {
public:
    engine::Ref<GimbalController> gimbalController;
    float rotationSensitivityX = 0;
    float rotationSensitivityY = 0;
    // Not used: the gimbal turns about two axes.
    float rotationSensitivityZ = 0;
    float walkSpeed = 5;
    float runSpeed = 10;
    float runstepLengthen = 0.7f;
    float jumpSpeed = 10;
    float stickToGroundForce = 10;
    float gravityMultiplier = 2;
    bool enableVerticalMovement = false;
    float stepInterval = 5;
    float speed = 5;
    bool isRunning = false;
    std::vector<engine::Ref<engine::AudioClip>> footstepSounds;
    engine::Ref<engine::AudioClip> jumpSound;
    engine::Ref<engine::AudioClip> landSound;
    bool jump = false;
    engine::Vector3 input{0};
    engine::Vector3 moveDir{0};
    engine::Ref<engine::CharacterMover> characterController;
    engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;
    bool previouslyGrounded = false;
    float stepCycle = 0;
    float nextStep = 0;
    bool jumping = false;
    engine::Ref<engine::AudioSource> audioSource;

    void SetMovementInputs(float horizontalMovement, float verticalMovement, float forwardMovement);
    void SetRotationInputs(float horizontalRotationInput, float verticalRotationInput);
    void SetRunning(bool running);
    void Jump();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Grounded() const;
    engine::Vector3 GroundNormal() const;
    void Walk(engine::Vector3 direction);
    void ProgressStepCycle();
    void PlayFootstep();
    void PlayOwnClip(engine::AudioClip* clip);
    void OnMoverHit(const engine::MoverHit& hit);
};

}  // namespace Ostra::Fleetline
