#pragma once
// What the keyboard and the pads ask of the selected widget this frame.
//
//   move     the arrow keys, a pad's d-pad, or its left stick pushed past half way: one step as it
//            goes down; a stick held over keeps stepping, first after kFirstRepeat seconds, then
//            every kRepeat seconds (real time, so it works while a menu freezes the game)
//   submit   Return, keypad Enter or a pad's A
//   back     Escape or a pad's B (read by whatever owns the screen: the widgets have no back)
//
// A step is one of the four directions, up before down before left before right when several
// come at once; (0, 0) for none. Read steps once a frame: the stick's repeat counts the calls.
#include "engine/math/Types.h"

namespace engine {

struct NavigationCommand {
    Vector2 move{0, 0};
    bool submit = false;
};

class NavigationInput {
public:
    static constexpr float kFirstRepeat = 0.4f;
    static constexpr float kRepeat = 0.15f;

    static NavigationCommand Read();
    static bool BackDown();
    // Forgets a stick held over.
    static void Reset();
};

}  // namespace engine
