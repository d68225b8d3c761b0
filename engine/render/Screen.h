#pragma once
// The size of the screen the game draws to, in pixels: the window's drawable size, or 1280 x 720
// when there is no window, so cameras and layout work the same headless.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // The window sets this on every resize; tests set it to fix a camera's pixel rectangle.
    static void SetSize(int width, int height);
    static void ResetSize();

    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;
};

}  // namespace engine
