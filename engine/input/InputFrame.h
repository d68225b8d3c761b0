#pragma once
// What reached the input layer between two frames, as the next frame is about to apply it: the
// buttons pressed and released in order (keys, mouse and pad buttons under one numbering, see
// KeyCode.h), where the pointer is and how far it moved and scrolled, the fingers' events in order,
// and where the pads' sticks and triggers stand. Everything a frame reads from Input follows from
// these and from the frames before, so a run fed the same frames reads the same input.
#include <array>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Types.h"

namespace engine {

// SDL_CONTROLLER_AXIS_MAX: two sticks of two axes and two triggers.
inline constexpr int kControllerAxisCount = 6;

struct InputFrame {
    struct Button {
        int code = 0;
        bool down = false;
        bool operator==(const Button&) const = default;
    };
    struct Finger {
        long long finger = 0;  // any number naming the finger
        TouchPhase phase = TouchPhase::Began;
        Vector2 position{0, 0};
        bool operator==(const Finger&) const = default;
    };

    std::vector<Button> buttons;
    Vector2 mousePosition{0, 0};
    bool mousePositionKnown = false;
    Vector2 mouseDelta{0, 0};
    Vector2 scroll{0, 0};
    std::vector<Finger> touches;
    std::array<float, kControllerAxisCount> controllerAxes{};

    bool operator==(const InputFrame&) const = default;
};

}  // namespace engine
