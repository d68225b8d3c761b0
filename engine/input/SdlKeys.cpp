/*
 * Translates SDL's input numbers into the engine's by three independent, stateless lookups. Keys
 * go through a table of physical positions first and fall back to the character the layout gives
 * them. Mouse buttons go through a switch, and controller buttons take their place in an ordered
 * list as an offset from JoystickButton0. Input without a counterpart comes back as KeyCode::None,
 * or -1 for the mouse.
 */
#include "engine/input/SdlKeys.h"

#include <SDL_mouse.h>

#include <iterator>

namespace engine {
namespace {

// One row of the position table. Two scancodes may share a KeyCode, as MENU and APPLICATION both
// give Menu, but a scancode should appear once, since the search stops at its first match.
struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// Keys that print nothing: SDL gives them no character code, so they go by position.
constexpr ScancodeKey kScancodes[] = {
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},         {SDL_SCANCODE_KP_1, KeyCode::Keypad1},
    {SDL_SCANCODE_KP_2, KeyCode::Keypad2},         {SDL_SCANCODE_KP_3, KeyCode::Keypad3},
    {SDL_SCANCODE_KP_4, KeyCode::Keypad4},         {SDL_SCANCODE_KP_5, KeyCode::Keypad5},
    {SDL_SCANCODE_KP_6, KeyCode::Keypad6},         {SDL_SCANCODE_KP_7, KeyCode::Keypad7},
    {SDL_SCANCODE_KP_8, KeyCode::Keypad8},         {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod}, {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},   {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals}, {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},       {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},       {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},            {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},        {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_F1, KeyCode::F1},                {SDL_SCANCODE_F2, KeyCode::F2},
    {SDL_SCANCODE_F3, KeyCode::F3},                {SDL_SCANCODE_F4, KeyCode::F4},
    {SDL_SCANCODE_F5, KeyCode::F5},                {SDL_SCANCODE_F6, KeyCode::F6},
    {SDL_SCANCODE_F7, KeyCode::F7},                {SDL_SCANCODE_F8, KeyCode::F8},
    {SDL_SCANCODE_F9, KeyCode::F9},                {SDL_SCANCODE_F10, KeyCode::F10},
    {SDL_SCANCODE_F11, KeyCode::F11},              {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_F13, KeyCode::F13},              {SDL_SCANCODE_F14, KeyCode::F14},
    {SDL_SCANCODE_F15, KeyCode::F15},              {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},   {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},        {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RGUI, KeyCode::RightCommand},    {SDL_SCANCODE_LGUI, KeyCode::LeftCommand},
    {SDL_SCANCODE_MODE, KeyCode::AltGr},           {SDL_SCANCODE_HELP, KeyCode::Help},
    {SDL_SCANCODE_PRINTSCREEN, KeyCode::Print},    {SDL_SCANCODE_SYSREQ, KeyCode::SysReq},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},          {SDL_SCANCODE_MENU, KeyCode::Menu},
    {SDL_SCANCODE_APPLICATION, KeyCode::Menu},     {SDL_SCANCODE_DELETE, KeyCode::Delete},
};

}  // namespace

// The table has to be searched before the character code is tried: Delete has the character code
// 127, which would pass the range test below, yet it is meant to be matched by position.
KeyCode KeyCodeFromSdl(const SDL_Keysym& key) {
    for (const auto& entry : kScancodes)
        if (entry.scancode == key.scancode) return entry.key;
    // Printable keys: SDL's character codes are the engine's numbers.
    const SDL_Keycode sym = key.sym;
    // The upper bound keeps out SDL's codes for keys without a character, which have a high bit
    // set, and layout characters beyond ASCII: a key that types é has code 233 and ends as None.
    // Within the range, the cast is returned only if KeyCodeName knows the number, so the result
    // is a named code. The "a" key gives 97 on whichever position the layout puts it.
    if (sym > 0 && sym < 128 && !KeyCodeName(static_cast<KeyCode>(sym)).empty()) return static_cast<KeyCode>(sym);
    return KeyCode::None;
}

// SDL counts left, middle, right as 1, 2, 3, so subtracting one would swap the last two: its right
// button 3 must become 1, while its middle button 2 stays 2.
int MouseButtonFromSdl(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

// SDL's own enum order differs (BACK directly follows Y there), so the number comes from the
// position in kOrder, not from the enum value. Reordering the list renumbers the buttons for
// bindings that use them.
KeyCode JoystickButtonFromSdl(SDL_GameControllerButton button) {
    // The usual pad numbering: A B X Y, shoulders, back, start, stick clicks, then the pad.
    static constexpr SDL_GameControllerButton kOrder[] = {
        SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,           SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,       SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_DPAD_UP,     SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT,  SDL_CONTROLLER_BUTTON_GUIDE,
    };
    // Relies on the JoystickButton codes being consecutive: START sits at index 7 and becomes
    // JoystickButton0 + 7.
    for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i)
        if (kOrder[i] == button) return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + i);
    return KeyCode::None;
}

}  // namespace engine
