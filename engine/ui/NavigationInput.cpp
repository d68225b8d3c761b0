/*
 * Turns keys, pad buttons and the left stick into one navigation command per frame. Read takes a
 * step from each source and lets the keys win. The stick's held direction and next repeat time
 * live in one shared state, which Read advances and Reset clears.
 */
#include "engine/ui/NavigationInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kStickThreshold = 0.5f;

constexpr KeyCode kPadA = KeyCode::JoystickButton0;
constexpr KeyCode kPadB = KeyCode::JoystickButton1;
constexpr KeyCode kPadUp = KeyCode::JoystickButton10;
constexpr KeyCode kPadDown = KeyCode::JoystickButton11;
constexpr KeyCode kPadLeft = KeyCode::JoystickButton12;
constexpr KeyCode kPadRight = KeyCode::JoystickButton13;

struct StickRepeat {
    Vector2 held{0, 0};
    float nextStep = 0;
};

StickRepeat& Stick() {
    static StickRepeat stick;
    return stick;
}

bool Down(KeyCode key, KeyCode pad) { return Input::GetKeyDown(key) || Input::GetKeyDown(pad); }

Vector2 KeyStep() {
    if (Down(KeyCode::UpArrow, kPadUp)) return {0, 1};
    if (Down(KeyCode::DownArrow, kPadDown)) return {0, -1};
    if (Down(KeyCode::LeftArrow, kPadLeft)) return {-1, 0};
    if (Down(KeyCode::RightArrow, kPadRight)) return {1, 0};
    return {0, 0};
}

// The stick's direction past half way, the stronger axis winning; pads count y downwards.
Vector2 StickDirection() {
    const float x = Input::GetControllerAxis(kLeftStickX);
    const float y = -Input::GetControllerAxis(kLeftStickY);
    if (std::fabs(x) < kStickThreshold && std::fabs(y) < kStickThreshold) return {0, 0};
    // An exact diagonal counts as vertical.
    if (std::fabs(y) >= std::fabs(x)) return {0, y > 0 ? 1.0f : -1.0f};
    return {x > 0 ? 1.0f : -1.0f, 0};
}

Vector2 StickStep() {
    StickRepeat& stick = Stick();
    const Vector2 direction = StickDirection();
    const float now = Time::unscaledTime();
    // Letting go is a change too: it returns no step but clears the held direction, so the next
    // push steps at once. A stick pushed at 10 s steps then, at about 10.4 and at about 10.55.
    if (direction != stick.held) {
        stick.held = direction;
        stick.nextStep = now + NavigationInput::kFirstRepeat;
        return direction;
    }
    if (direction == Vector2(0, 0) || now < stick.nextStep) return {0, 0};
    // Counted from now rather than from the missed time, so a slow frame gives one step and not a
    // burst.
    stick.nextStep = now + NavigationInput::kRepeat;
    return direction;
}

}  // namespace

NavigationCommand NavigationInput::Read() {
    NavigationCommand command;
    // Read even when a key wins, so the repeat state keeps up with the stick.
    const Vector2 stick = StickStep();
    const Vector2 key = KeyStep();
    command.move = key != Vector2(0, 0) ? key : stick;
    command.submit = Down(KeyCode::Return, kPadA) || Input::GetKeyDown(KeyCode::KeypadEnter);
    return command;
}

bool NavigationInput::BackDown() { return Down(KeyCode::Escape, kPadB); }

// A stick still held over counts as newly pushed at the next Read and steps at once.
void NavigationInput::Reset() { Stick() = {}; }

}  // namespace engine
