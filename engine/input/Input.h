#pragma once
// Keys, mouse, named axes, touches and controllers, as the current frame sees them.
//
// The window hands every SDL event to ProcessEvent (tests call the Inject functions instead);
// nothing shows until the next frame begins, when the input subsystem applies what arrived: a key
// pressed since the last frame reads down for exactly that frame, and the axes move by the frame's
// unscaled time. Install the subsystem after the window's, so that the events a window pumps at
// the start of a frame count in that same frame.
//
// Pointer positions are pixels with the origin at the BOTTOM-LEFT corner of the window.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/input/InputAxis.h"
#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"

union SDL_Event;

namespace engine {

// The pads' sticks and triggers, numbered as SDL numbers them, for code that does not include SDL.
inline constexpr int kLeftStickX = 0;
inline constexpr int kLeftStickY = 1;
inline constexpr int kRightStickX = 2;
inline constexpr int kRightStickY = 3;
inline constexpr int kLeftTrigger = 4;
inline constexpr int kRightTrigger = 5;

// Pad triggers pulled past half way read as these buttons.
inline constexpr KeyCode kLeftTriggerButton = KeyCode::JoystickButton15;
inline constexpr KeyCode kRightTriggerButton = KeyCode::JoystickButton16;

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // (0, 0) until the pointer first reports a position (motion, a click or an injected move).
    static Vector2 mousePosition();
    static bool mousePositionKnown();
    static Vector2 mouseScrollDelta();

    // A named axis: the entry pushed furthest, plus its virtual value. An axis that is neither set
    // up nor virtual reads 0 and is reported in the log once.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // On-screen sticks: a value added to the axis of that name (which need not be set up) until
    // set again.
    static void SetVirtualAxis(std::string_view name, float value);
    static float GetVirtualAxis(std::string_view name);

    static int touchCount();
    // The touch at `index` in [0, touchCount()); a default touch outside that range.
    static Touch GetTouch(int index);

    static void SetCursorVisible(bool visible);
    static void SetCursorLocked(bool locked);
    static bool cursorVisible();
    static bool cursorLocked();
    static void CenterCursor();

    static const std::vector<InputAxis>& axes();
    static void SetAxes(std::vector<InputAxis> axes);

    static void ProcessEvent(const SDL_Event& event);

    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseButton(int button, bool down);
    // Moves the pointer there; the move counts as mouse motion.
    static void InjectMousePosition(Vector2 position);
    // Motion without a position change, as a locked pointer reports it.
    static void InjectMouseMotion(Vector2 delta);
    static void InjectScroll(Vector2 delta);
    // `finger` is any number naming the finger; phases Began, Moved, Ended or Canceled.
    static void InjectTouch(long long finger, TouchPhase phase, Vector2 position);
    // A controller stick or trigger (SDL_GameControllerAxis) at a position in [-1, 1]. A trigger
    // pulled past half way also holds its button: kLeftTriggerButton, kRightTriggerButton.
    static void InjectControllerAxis(int axis, float value);
    // Where a stick or trigger of the pads is now, before any axis's dead zone; 0 without a pad.
    static float GetControllerAxis(int axis);
    static int controllerCount();

    // Both motors of every open pad at `strength` in [0, 1] for `milliseconds`, replacing the
    // rumble before; 0 stops them. Remembered, pad or not, for whoever asks what was requested.
    static void RumbleControllers(float strength, int milliseconds);
    static float controllerRumble();

    // Fresh state with the default axes, and the input subsystem added to the frame loop.
    static void Install();
    // Fresh state with the default axes; releases any open controller.
    static void Reset();
    // Applies what arrived since the last frame; the subsystem calls it as each frame begins.
    static void Advance(float unscaledSeconds);

    // Sees each frame's input just before Advance applies it, and may replace it: a recorder copies
    // it, a replay writes a recorded frame over it (and so stands in for every device). The frame's
    // controller axes are where the sticks stand; the tap may move them. One tap at a time; an
    // empty one removes it. Reset removes it too.
    using FrameTap = std::function<void(InputFrame&)>;
    static void SetFrameTap(FrameTap tap);
};

}  // namespace engine
