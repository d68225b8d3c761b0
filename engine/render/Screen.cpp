#include "engine/render/Screen.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }

void Screen::SetSize(int width, int height) {
    // A minimised window reports 0; a camera dividing by it would fill the view with NaN.
    Size().width = width > 0 ? width : 1;
    Size().height = height > 0 ? height : 1;
}

void Screen::ResetSize() { Size() = ScreenSize{}; }

}  // namespace engine
