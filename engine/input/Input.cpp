/*
 * Gathers SDL events and injected input into a pending frame, and once per frame turns that into
 * the state the queries read. ProcessEvent and the Inject calls mostly queue; Advance then runs
 * the tap, applies buttons, pointer and touches, and steps the axes last, because they sample what
 * was just applied. Controller axes are the exception and change at once. All of it lives in the
 * one InputState behind State(), with no lock, so calls belong on one thread. Install hooks the
 * per-frame step into the runtime.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/core/Reset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/DefaultInputAxes.h"
#include "engine/input/SavedAxisSettings.h"
#include "engine/input/SdlKeys.h"

namespace engine {
namespace {

using PendingTouch = InputFrame::Finger;

// `finger` is the device's own id and matches events to touches; `touch.fingerId` is the small
// reusable number that callers see.
struct LiveTouch {
    long long finger;
    Touch touch;
};

// `held` lasts from press to release, while `down` and `up` are rebuilt by each Advance and so
// hold for one frame.
struct InputState {
    std::array<bool, kKeyCodeCount> held{};
    std::array<bool, kKeyCodeCount> down{};
    std::array<bool, kKeyCodeCount> up{};
    // What arrived since the last frame; the pointer's place and the sticks stay as they were.
    InputFrame pending;
    // Called at the start of Advance with the pending frame, before any of it is applied.
    Input::FrameTap tap;
    // What each physical key pressed, so its release lets go of the same codes.
    std::map<int, std::vector<KeyCode>> codesByScancode;

    Vector2 mousePosition{0, 0};
    // Until the pointer first reports, its position is a made-up corner, not a place.
    bool mousePositionKnown = false;
    Vector2 mouseDelta{0, 0};
    Vector2 scroll{0, 0};

    // An ended touch stays listed for the frame that reports its end and is erased by the next
    // ApplyTouches.
    std::vector<LiveTouch> touches;

    std::array<float, kControllerAxisCount> controllerAxes{};
    // Open handles that this state must close, one entry per pad, on removal or in Reset.
    std::vector<SDL_GameController*> controllers;
    float rumble = 0;

    // `axes`, `smoothed` and `readings` run in parallel, one slot per axis. `axes` must be
    // declared first, since the other two take their initial size from it.
    std::vector<InputAxis> axes = DefaultInputAxes();
    std::vector<float> smoothed = std::vector<float>(axes.size(), 0.0f);
    std::vector<AxisReading> readings = std::vector<AxisReading>(axes.size());
    std::map<std::string, float, std::less<>> virtualAxes;
    // Names already logged as missing, so an axis that is read every frame is reported once.
    std::set<std::string, std::less<>> reportedMissing;

    bool cursorVisible = true;
    bool cursorLocked = false;
    bool savedSettingsApplied = false;
};

// Built on first use, so it does not depend on the order in which other files' statics are
// initialised.
InputState& State() {
    static InputState state;
    return state;
}

class InputSubsystem : public Subsystem {
public:
    void BeginFrame() override {
        // By the first frame the saved settings are open.
        if (!State().savedSettingsApplied) {
            // Set before applying, so the settings are tried once whatever comes of the attempt.
            State().savedSettingsApplied = true;
            ApplySavedAxisSettings();
        }
        Input::Advance(Time::unscaledDeltaTime());
    }
};

// The engine's axis numbers index arrays and reach SDL values without conversion, so the build
// must fail if the two numberings part.
static_assert(kLeftStickX == SDL_CONTROLLER_AXIS_LEFTX && kLeftStickY == SDL_CONTROLLER_AXIS_LEFTY &&
              kRightStickX == SDL_CONTROLLER_AXIS_RIGHTX && kRightStickY == SDL_CONTROLLER_AXIS_RIGHTY &&
              kLeftTrigger == SDL_CONTROLLER_AXIS_TRIGGERLEFT && kRightTrigger == SDL_CONTROLLER_AXIS_TRIGGERRIGHT &&
              kControllerAxisCount == SDL_CONTROLLER_AXIS_MAX);

constexpr float kTriggerPulled = 0.5f;

// Code 0 is excluded, so KeyCode slots start at 1 and slot 0 of the arrays stays false.
bool InRange(int code) { return code > 0 && code < kKeyCodeCount; }
int CodeOf(KeyCode key) { return static_cast<int>(key); }
// Relies on the mouse codes being consecutive from Mouse0, for buttons 0 to 6.
int MouseCode(int button) { return CodeOf(KeyCode::Mouse0) + button; }
bool ValidMouseButton(int button) { return button >= 0 && button <= 6; }

void QueueButton(int code, bool down) {
    if (InRange(code)) State().pending.buttons.push_back({code, down});
}

// Replays the queue in order. A press and release within one frame set both `down` and `up` and
// leave `held` false, so a quick tap is not lost. An entry that repeats the current state is
// ignored and gives no new edge.
void ApplyButtons(InputState& s) {
    s.down.fill(false);
    s.up.fill(false);
    for (const auto& p : s.pending.buttons) {
        // The range is tested again here because a tap may have put its own entries in the queue.
        if (!InRange(p.code) || p.down == s.held[p.code]) continue;
        s.held[p.code] = p.down;
        (p.down ? s.down : s.up)[p.code] = true;
    }
    s.pending.buttons.clear();
}

// The position stays in the pending frame for the next round, while movement and scroll are sums
// over one frame and must go back to zero.
void ApplyPointer(InputState& s) {
    s.mousePosition = s.pending.mousePosition;
    s.mousePositionKnown = s.pending.mousePositionKnown;
    s.mouseDelta = s.pending.mouseDelta;
    s.scroll = s.pending.scroll;
    s.pending.mouseDelta = {0, 0};
    s.pending.scroll = {0, 0};
}

// Gives the lowest number not in use: with touches 0 and 2 live, the next finger gets 1.
int FreeFingerId(const InputState& s) {
    for (int id = 0;; ++id) {
        auto used = [id](const LiveTouch& t) { return t.touch.fingerId == id; };
        if (std::none_of(s.touches.begin(), s.touches.end(), used)) return id;
    }
}

LiveTouch* FindTouch(InputState& s, long long finger) {
    for (auto& t : s.touches)
        if (t.finger == finger) return &t;
    return nullptr;
}

void BeginTouch(InputState& s, const PendingTouch& p) {
    Touch t;
    t.fingerId = FreeFingerId(s);
    t.position = p.position;
    t.phase = TouchPhase::Began;
    s.touches.push_back({p.finger, t});
}

void MoveTouch(LiveTouch& live, const PendingTouch& p) {
    Touch& t = live.touch;
    // Adds up over the frame: moves from 10 to 14 to 20 give 4 + 6 = 10.
    t.deltaPosition += p.position - t.position;
    t.position = p.position;
    // A finger that lands and moves within one frame still reports that it began.
    if (p.phase != TouchPhase::Moved || t.phase != TouchPhase::Began) t.phase = p.phase;
}

// The order matters. Touches that ended last frame go first, survivors are reset to Stationary
// with no movement, and only then do new events change them, so a finger without events reads as
// resting.
void ApplyTouches(InputState& s) {
    std::erase_if(s.touches, [](const LiveTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {0, 0};
    }
    for (const auto& p : s.pending.touches) {
        LiveTouch* live = FindTouch(s, p.finger);
        // A Began for a finger still listed goes to MoveTouch, which restarts that touch under the
        // same fingerId. Events for an unknown finger are otherwise dropped.
        if (p.phase == TouchPhase::Began && !live) BeginTouch(s, p);
        else if (live && p.phase != TouchPhase::Stationary) MoveTouch(*live, p);
    }
    s.pending.touches.clear();
}

// The main and alternate key count as one, so holding both gives no more than holding either.
bool HeldEither(const InputState& s, KeyCode a, KeyCode b) {
    return (a != KeyCode::None && s.held[CodeOf(a)]) || (b != KeyCode::None && s.held[CodeOf(b)]);
}

float SampleFor(const InputState& s, const InputAxis& axis) {
    switch (axis.source) {
        case AxisSource::Buttons:
            // Opposite keys held together cancel out: 1 - 1 = 0.
            return (HeldEither(s, axis.positiveButton, axis.altPositiveButton) ? 1.0f : 0.0f) -
                   (HeldEither(s, axis.negativeButton, axis.altNegativeButton) ? 1.0f : 0.0f);
        case AxisSource::MouseX: return s.mouseDelta.x;
        case AxisSource::MouseY: return s.mouseDelta.y;
        case AxisSource::MouseWheel: return s.scroll.y;
        case AxisSource::Controller:
            if (axis.controllerAxis < 0 || axis.controllerAxis >= SDL_CONTROLLER_AXIS_MAX) return 0;
            return s.controllerAxes[axis.controllerAxis];
    }
    return 0;
}

void StepAxes(InputState& s, float seconds) {
    for (size_t i = 0; i < s.axes.size(); ++i)
        s.readings[i] = StepAxis(s.axes[i], SampleFor(s, s.axes[i]), s.smoothed[i], seconds);
}

// Several axes may share a name, such as keys and a stick; the one furthest from zero wins, and a
// tie keeps the earlier one. With 0.4 and -0.9 the result is -0.9. A virtual axis is then added
// without clamping, so 0.5 there gives -0.4.
float ReadAxis(std::string_view name, bool raw) {
    auto& s = State();
    float best = 0;
    bool known = false;
    for (size_t i = 0; i < s.axes.size(); ++i) {
        if (s.axes[i].name != name) continue;
        known = true;
        const float v = raw ? s.readings[i].raw : s.readings[i].value;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    // A name that exists only as a virtual axis also returns here, and so is not reported as
    // missing.
    if (auto it = s.virtualAxes.find(name); it != s.virtualAxes.end()) return best + it->second;
    if (!known && s.reportedMissing.emplace(name).second)
        Log::Error("Input axis \"" + std::string(name) + "\" is not set up");
    return best;
}

// SDL reports pixels from the top-left corner of the window an event belongs to.
Vector2 WindowSize(Uint32 windowId) {
    // An event without a window id is measured against the window under the mouse.
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus();
    if (!window) return {0, 0};
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Flips y to count upwards from the bottom: in a window 600 high, y = 100 becomes 500.
Vector2 FromTopLeft(Uint32 windowId, int x, int y) {
    return {static_cast<float>(x), WindowSize(windowId).y - static_cast<float>(y)};
}

// Queues releases instead of clearing `held`, so GetKeyUp still reports them after the next
// Advance.
void ReleaseAll(InputState& s) {
    for (int code = 1; code < kKeyCodeCount; ++code)
        if (s.held[code]) QueueButton(code, false);
    s.codesByScancode.clear();
}

// A shifted comma presses both Comma and Less, so code that asks for either one sees it.
std::vector<KeyCode> CodesFor(const SDL_Keysym& key) {
    const KeyCode code = KeyCodeFromSdl(key);
    if (code == KeyCode::None) return {};
    // On layouts without their own key, < and > are shifted comma and period.
    const bool shifted = (key.mod & KMOD_SHIFT) != 0;
    if (shifted && code == KeyCode::Comma) return {code, KeyCode::Less};
    if (shifted && code == KeyCode::Period) return {code, KeyCode::Greater};
    return {code};
}

void OnKey(const SDL_KeyboardEvent& e) {
    auto& s = State();
    // Auto-repeat would add nothing, as the key is already held.
    if (e.repeat) return;
    const int scancode = e.keysym.scancode;
    if (e.type == SDL_KEYDOWN) {
        auto codes = CodesFor(e.keysym);
        for (KeyCode c : codes) QueueButton(CodeOf(c), true);
        s.codesByScancode[scancode] = std::move(codes);
        return;
    }
    auto it = s.codesByScancode.find(scancode);
    // Uses the codes recorded at the press. If shift is let go before the comma, the release alone
    // would map to Comma and leave Less held. Without a record, for example after the focus was
    // lost, the current mapping has to do.
    const auto codes = it != s.codesByScancode.end() ? it->second : CodesFor(e.keysym);
    for (KeyCode c : codes) QueueButton(CodeOf(c), false);
    if (it != s.codesByScancode.end()) s.codesByScancode.erase(it);
}

void OnMouseMotion(const SDL_MouseMotionEvent& e) {
    auto& s = State();
    s.pending.mousePosition = FromTopLeft(e.windowID, e.x, e.y);
    s.pending.mousePositionKnown = true;
    // SDL's yrel grows downwards, so it is negated to agree with the flipped position. Several
    // motions in a frame add up.
    s.pending.mouseDelta += Vector2(static_cast<float>(e.xrel), -static_cast<float>(e.yrel));
}

void OnMouseButton(const SDL_MouseButtonEvent& e) {
    const int button = MouseButtonFromSdl(e.button);
    if (button < 0) return;
    // A click updates the position but adds nothing to the movement.
    State().pending.mousePosition = FromTopLeft(e.windowID, e.x, e.y);
    State().pending.mousePositionKnown = true;
    QueueButton(MouseCode(button), e.type == SDL_MOUSEBUTTONDOWN);
}

void OnWheel(const SDL_MouseWheelEvent& e) {
    // A flipped wheel reports reversed values, so multiplying by -1 restores the usual direction.
    const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    State().pending.scroll += Vector2(e.preciseX, e.preciseY) * flip;
}

void OnFinger(const SDL_TouchFingerEvent& e) {
    const Vector2 size = WindowSize(e.windowID);
    // SDL gives touch coordinates as fractions of the window. At e.y = 0.25 in a window 800 high,
    // y is 0.75 * 800 = 600 from the bottom.
    const Vector2 position{e.x * size.x, (1 - e.y) * size.y};
    const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
    State().pending.touches.push_back({static_cast<long long>(e.fingerId), phase, position});
}

// SDL passes a device index when a pad is added but an instance id when it is removed, so the two
// handlers look pads up differently.
void OnControllerAdded(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    auto& pads = State().controllers;
    // A pad open already (announced again) keeps one entry; SDL counts the second open.
    if (std::ranges::find(pads, pad) != pads.end()) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads.push_back(pad);
}

// A pad pulled out while held lets go of everything it held.
void ReleaseControllers() {
    // Setting the axes through InjectControllerAxis also queues the release of a pulled trigger.
    // The loop below may queue it again, which ApplyButtons ignores.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) Input::InjectControllerAxis(axis, 0);
    for (int code = CodeOf(KeyCode::JoystickButton0); code <= CodeOf(KeyCode::JoystickButton19); ++code)
        if (State().held[code]) QueueButton(code, false);
}

void OnControllerRemoved(SDL_JoystickID instance) {
    auto& s = State();
    // The lookup works only while the pad is open, so it has to precede the close; afterwards the
    // pointer is just compared, not used.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance);
    if (!pad) return;
    SDL_GameControllerClose(pad);
    std::erase(s.controllers, pad);
    // All pads feed the same axes and buttons, so the input is let go only when the last pad is
    // gone.
    if (s.controllers.empty()) ReleaseControllers();
}

void OnControllerButton(const SDL_ControllerButtonEvent& e) {
    const KeyCode code = JoystickButtonFromSdl(static_cast<SDL_GameControllerButton>(e.button));
    if (code != KeyCode::None) QueueButton(CodeOf(code), e.type == SDL_CONTROLLERBUTTONDOWN);
}

void OnWindow(const SDL_WindowEvent& e) {
    // Keys released while another window has the focus never reach us.
    if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(State());
}

// Guards SDL's cursor and window calls, so that input can run without a display; the cursor
// setters still record what was asked for.
bool VideoIsUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool Input::GetKey(KeyCode key) { return InRange(CodeOf(key)) && State().held[CodeOf(key)]; }
bool Input::GetKeyDown(KeyCode key) { return InRange(CodeOf(key)) && State().down[CodeOf(key)]; }
bool Input::GetKeyUp(KeyCode key) { return InRange(CodeOf(key)) && State().up[CodeOf(key)]; }

// Mouse and controller buttons share this array with the keys, so they count as well.
bool Input::anyKey() {
    const auto& held = State().held;
    return std::any_of(held.begin(), held.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    const auto& down = State().down;
    return std::any_of(down.begin(), down.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int button) { return ValidMouseButton(button) && State().held[MouseCode(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidMouseButton(button) && State().down[MouseCode(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidMouseButton(button) && State().up[MouseCode(button)]; }
Vector2 Input::mousePosition() { return State().mousePosition; }
bool Input::mousePositionKnown() { return State().mousePositionKnown; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

float Input::GetAxis(std::string_view name) { return ReadAxis(name, false); }
float Input::GetAxisRaw(std::string_view name) { return ReadAxis(name, true); }

// The value stays until it is set again or Reset runs; Advance does not clear it.
void Input::SetVirtualAxis(std::string_view name, float value) {
    auto& axes = State().virtualAxes;
    if (auto it = axes.find(name); it != axes.end()) it->second = value;
    else axes.emplace(std::string(name), value);
}

float Input::GetVirtualAxis(std::string_view name) {
    const auto& axes = State().virtualAxes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

// `index` is a place in the current list, not a fingerId, and it can shift when an earlier touch
// is erased. An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[index].touch;
}

void Input::SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
    if (VideoIsUp()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Input::SetCursorLocked(bool locked) {
    State().cursorLocked = locked;
    // In relative mode SDL hides the cursor and goes on reporting movement, which keeps the mouse
    // axes working while it is locked.
    if (VideoIsUp()) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

bool Input::cursorVisible() { return State().cursorVisible; }
bool Input::cursorLocked() { return State().cursorLocked; }

void Input::CenterCursor() {
    if (!VideoIsUp()) return;
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) return;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_WarpMouseInWindow(window, w / 2, h / 2);
}

const std::vector<InputAxis>& Input::axes() { return State().axes; }

// The parallel arrays are resized with the axes, and all axes read zero until the next Advance.
// Clearing the reported names lets a name missing from the new set be logged again.
void Input::SetAxes(std::vector<InputAxis> axes) {
    auto& s = State();
    s.axes = std::move(axes);
    s.smoothed.assign(s.axes.size(), 0.0f);
    s.readings.assign(s.axes.size(), AxisReading{});
    s.reportedMissing.clear();
}

void Input::ProcessEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED: OnControllerAdded(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: OnControllerRemoved(event.cdevice.which); break;
        // SDL's range is -32768 to 32767, so the lowest value gives slightly less than -1;
        // InjectControllerAxis clamps it.
        case SDL_CONTROLLERAXISMOTION: InjectControllerAxis(event.caxis.axis, event.caxis.value / 32767.0f); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: OnControllerButton(event.cbutton); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        default: break;
    }
}

void Input::InjectKey(KeyCode key, bool down) { QueueButton(CodeOf(key), down); }

void Input::InjectMouseButton(int button, bool down) {
    if (ValidMouseButton(button)) QueueButton(MouseCode(button), down);
}

void Input::InjectMousePosition(Vector2 position) {
    auto& s = State();
    // Movement is measured from the latest pending position: going from (100, 100) to (130, 90)
    // adds (30, -10).
    s.pending.mouseDelta += position - s.pending.mousePosition;
    s.pending.mousePosition = position;
    s.pending.mousePositionKnown = true;
}

// Adds movement without changing the pointer's position.
void Input::InjectMouseMotion(Vector2 delta) { State().pending.mouseDelta += delta; }
void Input::InjectScroll(Vector2 delta) { State().pending.scroll += delta; }

void Input::InjectTouch(long long finger, TouchPhase phase, Vector2 position) {
    // ApplyTouches derives Stationary itself from the absence of events, so there is nothing to
    // queue.
    if (phase == TouchPhase::Stationary) return;
    State().pending.touches.push_back({finger, phase, position});
}

// Stores the value at once, unlike buttons, and makes each trigger act as a button too. Only
// crossing the threshold queues an event: 0.3 to 0.6 is a press, 0.6 to 0.9 is nothing, and 0.6 to
// 0.5 is a release.
void Input::InjectControllerAxis(int axis, float value) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    float& stored = State().controllerAxes[axis];
    const float previous = stored;
    stored = std::clamp(value, -1.0f, 1.0f);
    if (axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
    const bool wasPulled = previous > kTriggerPulled;
    const bool pulled = stored > kTriggerPulled;
    if (pulled == wasPulled) return;
    const KeyCode button = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? kLeftTriggerButton : kRightTriggerButton;
    QueueButton(CodeOf(button), pulled);
}

float Input::GetControllerAxis(int axis) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return 0;
    return State().controllerAxes[axis];
}

int Input::controllerCount() { return static_cast<int>(State().controllers.size()); }

void Input::RumbleControllers(float strength, int milliseconds) {
    auto& s = State();
    // Keeps the last strength asked for; it does not fall back to zero when the duration runs out.
    s.rumble = std::clamp(strength, 0.0f, 1.0f);
    // Scales to SDL's 16-bit motor range: 0.5 * 65535 = 32767.5, which rounds to 32768.
    const auto motor = static_cast<Uint16>(std::lround(s.rumble * 0xFFFF));
    const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
    for (SDL_GameController* pad : s.controllers) SDL_GameControllerRumble(pad, motor, motor, duration);
}

float Input::controllerRumble() { return State().rumble; }

void Input::Install() {
    // Static because the runtime is given its address and uses it after this function returns.
    static InputSubsystem subsystem;
    Reset();
    Runtime::AddSubsystem(&subsystem);
    // Connected pads announce themselves as they are opened.
    if (VideoIsUp()) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Pads must be closed before the state is replaced, or their handles would be lost. The new state
// also drops the tap and virtual axes, returns to the default axes, and has the saved settings
// applied again at the next BeginFrame.
void Input::Reset() {
    auto& s = State();
    for (SDL_GameController* pad : s.controllers) SDL_GameControllerClose(pad);
    s = InputState{};
}

void Input::SetFrameTap(FrameTap tap) { State().tap = std::move(tap); }

void Input::Advance(float unscaledSeconds) {
    auto& s = State();
    if (s.tap) {
        // Controller axes live outside the pending frame, so they are copied in for the tap to see
        // and copied back with its changes. Values set this way skip InjectControllerAxis, so they
        // are not clamped and queue no trigger button; a tap that changes a trigger has to queue
        // the button itself.
        s.pending.controllerAxes = s.controllerAxes;
        s.tap(s.pending);
        s.controllerAxes = s.pending.controllerAxes;
    }
    ApplyButtons(s);
    ApplyPointer(s);
    ApplyTouches(s);
    StepAxes(s, unscaledSeconds);
}

ENGINE_RESET_HOOK(ResetStage::Systems, &Input::Reset);

}  // namespace engine
