#pragma once
// SDL's key, mouse-button and controller-button numbers in the engine's KeyCode numbering.
#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include "engine/input/KeyCode.h"

namespace engine {

// The key as the keyboard layout names it (a French "a" is A wherever it sits); None for keys
// the engine has no code for.
KeyCode KeyCodeFromSdl(const SDL_Keysym& key);
// 0 primary, 1 secondary, 2 middle, then the side buttons; -1 for anything else.
int MouseButtonFromSdl(int sdlButton);
// Face buttons first, then shoulders, back, start, sticks, pad; None beyond JoystickButton19.
KeyCode JoystickButtonFromSdl(SDL_GameControllerButton button);

}  // namespace engine
