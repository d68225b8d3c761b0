#pragma once
// A world whose frames run the input subsystem, with fresh input state on both sides of a test.
#include "engine/input/Input.h"
#include "tests/support/World.h"

struct InputWorld : World {
    InputWorld() { engine::Input::Install(); }
    ~InputWorld() { engine::Input::Reset(); }

    void Press(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        Frames(1);
    }
    void Release(engine::KeyCode key) {
        engine::Input::InjectKey(key, false);
        Frames(1);
    }
};
