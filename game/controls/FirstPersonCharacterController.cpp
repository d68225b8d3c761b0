/*
 * Moves a first-person character from stored requests: callers set movement, running and jump,
 * Update watches for landings and falls, and FixedUpdate turns the stored state into one step of
 * the mover. moveDir carries the velocity from step to step, which lets a fall gather speed; its y
 * is written by both Update and Walk. previouslyGrounded and jumping together tell a landing, a
 * jump and a walk off an edge apart. Footsteps are paced by stepCycle, a counter that grows with
 * movement.
 */
#include "game/controls/FirstPersonCharacterController.h"

#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Ostra::Fleetline {

namespace {

// Share of the character's velocity handed to a dynamic body it walks into.
constexpr float kPushShare = 0.1f;
// How far into the step cycle the first footstep after a landing falls.
constexpr float kLandingStepDelay = 0.5f;

}  // namespace

// The input stays in force until the next call, so a caller has to send zeros to stop. Only
// lengths above 1 are cut: (1, 0, 1) becomes about (0.71, 0, 0.71), so diagonals are no faster,
// while (0.5, 0, 0) is kept. Walk normalizes again, so a partial input slows only
// vertical-movement mode.
void FirstPersonCharacterController::SetMovementInputs(float horizontalMovement, float verticalMovement,
                                                       float forwardMovement) {
    input = engine::Vector3(horizontalMovement, verticalMovement, forwardMovement);
    if (engine::Magnitude(input) > 1) input = engine::Normalized(input);
}

void FirstPersonCharacterController::SetRotationInputs(float horizontalRotationInput, float verticalRotationInput) {
    // The sensitivities go by the axis turned about: looking sideways is a turn about Y, looking
    // up or down one about X.
    if (gimbalController)
        gimbalController->Rotate(rotationSensitivityY * horizontalRotationInput,
                                 rotationSensitivityX * verticalRotationInput);
}

void FirstPersonCharacterController::SetRunning(bool running) {
    isRunning = running;
    // A copy, so a later change to walkSpeed or runSpeed takes effect at the next SetRunning.
    speed = running ? runSpeed : walkSpeed;
}

// Only notes the request. Walk clears it on a grounded step, so a jump asked for in mid-air
// happens after landing.
void FirstPersonCharacterController::Jump() { jump = true; }

void FirstPersonCharacterController::Awake() {
    characterController = GetComponent<engine::CharacterMover>();
    audioSource = GetComponent<engine::AudioSource>();
    if (!gimbalController)
        engine::Log::Warning(
            "Add a gimbal controller to the first person character to enable looking around and rotating.");
    jumping = false;
    stepCycle = nextStep = 0;
    speed = walkSpeed;
}

void FirstPersonCharacterController::OnEnable() {
    if (characterController)
        characterController->onColliderHit.AddListener(this, &FirstPersonCharacterController::OnMoverHit);
    const engine::Vector3 forward = transform()->forward();
    // Drops the pitch so that the body stands upright: a forward of (0, 0.6, 0.8) becomes (0, 0,
    // 1). Facing straight up or down leaves no heading, and the rotation is then kept.
    const engine::Vector3 heading = engine::Normalized(engine::Vector3(forward.x, 0, forward.z));
    if (engine::SqrMagnitude(heading) > 0) transform()->SetRotation(engine::LookRotation(heading));
    GimbalController* gimbal = gimbalController.get();
    if (!gimbal) return;
    const auto local = [](const engine::Ref<engine::Transform>& t) {
        return t ? t->localRotation() : engine::QuaternionIdentity;
    };
    // The gimbal is handed its pivots' present local rotations, with identity for a missing pivot.
    gimbal->SetGimbalRotation(local(gimbal->horizontalPivot), local(gimbal->verticalPivot));
}

void FirstPersonCharacterController::OnDisable() {
    if (characterController)
        characterController->onColliderHit.RemoveListener(this, &FirstPersonCharacterController::OnMoverHit);
}

void FirstPersonCharacterController::Update() {
    const bool grounded = Grounded();
    if (!previouslyGrounded && grounded) {
        PlayOwnClip(landSound.get());
        // Counted from the present cycle: landing at 12 puts the next footstep just past 12.5,
        // clear of the landing sound.
        nextStep = stepCycle + kLandingStepDelay;
        moveDir.y = 0;
        jumping = false;
    }
    // Walked off an edge: the fall starts from rest rather than from the push onto the ground.
    if (!grounded && !jumping && previouslyGrounded) moveDir.y = 0;
    // Stored last, because both tests above compare this frame with the one before.
    previouslyGrounded = grounded;
}

void FirstPersonCharacterController::FixedUpdate() {
    engine::CharacterMover* mover = characterController.get();
    if (!mover) return;
    const engine::Transform* t = mover->transform();
    const engine::Vector3 direction = t->right() * input.x + t->up() * input.y + t->forward() * input.z;
    if (enableVerticalMovement) {
        // Sets all three components, so gravity, the push onto the ground and jumping play no part
        // in this mode.
        moveDir = direction * speed;
    } else {
        Walk(direction);
    }
    // Move is given a distance, not a velocity: 5 units a second over a 0.02 second step is 0.1.
    collisionFlags = mover->Move(moveDir * engine::Time::fixedDeltaTime());
    ProgressStepCycle();
}

bool FirstPersonCharacterController::Grounded() const {
    return characterController && characterController->isGrounded();
}

// Sweeps a sphere of the mover's radius down by half its height. A zero vector means no ground was
// hit, which Walk takes as no slope to follow. The mover must exist; FixedUpdate has checked that
// before Walk gets here.
engine::Vector3 FirstPersonCharacterController::GroundNormal() const {
    const engine::CharacterMover& mover = *characterController;
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(mover.transform()->position(), mover.radius, -engine::Vector3Up, hit,
                                     mover.height / 2, engine::Physics::AllLayers,
                                     engine::QueryTriggerInteraction::Ignore))
        return engine::Vector3(0);
    return hit.normal;
}

void FirstPersonCharacterController::Walk(engine::Vector3 direction) {
    const engine::Vector3 normal = GroundNormal();
    // Tilts the direction along the slope. Only x and z are used below, so climbing a 30 degree
    // slope straight on covers about 0.87 of speed horizontally.
    if (engine::SqrMagnitude(normal) >= engine::Epsilon) direction = engine::ProjectOnPlane(direction, normal);
    direction = engine::Normalized(direction);
    moveDir.x = direction.x * speed;
    moveDir.z = direction.z * speed;
    if (!Grounded()) {
        // Adds up over airborne steps: with gravity -10, a multiplier of 2 and steps of 0.02
        // seconds, y drops by 0.4 each time.
        moveDir += engine::Physics::gravity() * gravityMultiplier * engine::Time::fixedDeltaTime();
        return;
    }
    // A steady downward push keeps the mover in contact with the ground, for instance when walking
    // downhill. It is set, not added, so it does not grow.
    moveDir.y = -stickToGroundForce;
    if (!jump) return;
    moveDir.y = jumpSpeed;
    PlayOwnClip(jumpSound.get());
    jump = false;
    // Tells Update that leaving the ground is intended; otherwise it would take the jump for a
    // walk off an edge and zero the rise.
    jumping = true;
}

void FirstPersonCharacterController::ProgressStepCycle() {
    const engine::Vector3 velocity = characterController->velocity();
    // Any movement input counts, forward walking included.
    if (engine::SqrMagnitude(velocity) > 0 && engine::SqrMagnitude(input) > 0) {
        const float lengthen = isRunning ? runstepLengthen : 1.0f;
        // With velocity and speed both 5, walking adds 0.2 per 0.02 second step; a stepInterval of
        // 5 then gives a footstep about every half second.
        stepCycle += (engine::Magnitude(velocity) + speed * lengthen) * engine::Time::fixedDeltaTime();
    }
    if (!(stepCycle > nextStep)) return;
    // Moved on even when PlayFootstep stays silent in the air, so missed steps are not made up
    // later.
    nextStep = stepCycle + stepInterval;
    PlayFootstep();
}

void FirstPersonCharacterController::PlayFootstep() {
    if (!Grounded() || footstepSounds.empty() || !audioSource) return;
    const int count = static_cast<int>(footstepSounds.size());
    // The clip just played waits at the front, out of the next draw.
    const int n = count == 1 ? 0 : engine::Random::Range(1, count);
    audioSource->PlayOneShot(footstepSounds[n].get());
    // With clips A, B, C and a draw of 2, C plays and the order becomes C, B, A; the next draw
    // takes B or A. This reorders the footstepSounds field itself.
    std::swap(footstepSounds[n], footstepSounds[0]);
}

void FirstPersonCharacterController::PlayOwnClip(engine::AudioClip* clip) {
    if (!audioSource) return;
    // Replaces the source's clip even with null, in which case nothing is started. Footsteps use
    // PlayOneShot and leave this clip alone.
    audioSource->clip = clip;
    if (clip) audioSource->Play();
}

void FirstPersonCharacterController::OnMoverHit(const engine::MoverHit& hit) {
    // Contact from below alone is just standing on something, and must not shove the floor.
    if (characterController->collisionFlags() == engine::CollisionFlags::Below) return;
    engine::Rigidbody* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
    // Plain scenery has no body, and a kinematic one does not answer to forces.
    if (!body || body->isKinematic) return;
    // At a velocity of 5 the impulse is 0.5, applied at the point of contact so that an off-centre
    // hit also spins the body.
    body->AddForceAtPosition(characterController->velocity() * kPushShare, hit.point, engine::ForceMode::Impulse);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::FirstPersonCharacterController;

// The current speed is not listed, because Awake and SetRunning derive it from walkSpeed and
// runSpeed.
ENGINE_COMPONENT(FirstPersonCharacterController, engine::Component) {
    t.Method("Jump", &FirstPersonCharacterController::Jump);
    t.Method("SetRunning", &FirstPersonCharacterController::SetRunning);
    t.Field("gimbalController", &FirstPersonCharacterController::gimbalController);
    t.Field("rotationSensitivityX", &FirstPersonCharacterController::rotationSensitivityX);
    t.Field("rotationSensitivityY", &FirstPersonCharacterController::rotationSensitivityY);
    t.Field("rotationSensitivityZ", &FirstPersonCharacterController::rotationSensitivityZ);
    t.Field("walkSpeed", &FirstPersonCharacterController::walkSpeed);
    t.Field("runSpeed", &FirstPersonCharacterController::runSpeed);
    t.Field("runstepLengthen", &FirstPersonCharacterController::runstepLengthen);
    t.Field("jumpSpeed", &FirstPersonCharacterController::jumpSpeed);
    t.Field("stickToGroundForce", &FirstPersonCharacterController::stickToGroundForce);
    t.Field("gravityMultiplier", &FirstPersonCharacterController::gravityMultiplier);
    t.Field("enableVerticalMovement", &FirstPersonCharacterController::enableVerticalMovement);
    t.Field("stepInterval", &FirstPersonCharacterController::stepInterval);
    t.Field("footstepSounds", &FirstPersonCharacterController::footstepSounds);
    t.Field("jumpSound", &FirstPersonCharacterController::jumpSound);
    t.Field("landSound", &FirstPersonCharacterController::landSound);
}
