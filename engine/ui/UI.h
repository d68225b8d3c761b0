#pragma once
// The UI back end: each frame it lets the pointer work the widgets (in the input phase, after the
// input subsystem) and draws every canvas with Dear ImGui over the 3D scene (in the render phase,
// after the window's). With a window open it drives ImGui's SDL2 and OpenGL3 back ends on it;
// without one ImGui still builds every frame, so widgets lay out and take synthetic clicks.
//
// A press and release of the primary button, or of one finger, on the same button or toggle is a
// click. A press lands on the topmost raycast-target graphic under it that no canvas group lets
// through, and goes to the nearest enabled button or toggle above that graphic; one that cannot be
// used then swallows it. A pointer target found the same way follows the pointer from press to
// release, and belongs to it meanwhile: another finger, or the mouse, pressing it does nothing.
// While fingers touch the screen the mouse (which SDL moves with them) is not read.
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class Graphic;
class PointerTarget;
class Selectable;

class UI {
public:
    // Adds the UI subsystem to the frame loop with fresh pointer state; add it after the input
    // subsystem and the window. Canvases already enabled stay.
    static void Install();
    // Lets go of ImGui's back ends; call it before the window closes.
    static void Shutdown();

    // Clicks the widget as a pointer would; false when it cannot be used and nothing happened.
    static bool Click(Selectable& widget);
    // A tap at a screen point (pixels from the bottom-left); false when it worked no widget.
    static bool ClickAt(Vector2 screenPoint);
    static Graphic* RaycastAt(Vector2 screenPoint);
    static Selectable* SelectableAt(Vector2 screenPoint);
    static PointerTarget* PointerTargetAt(Vector2 screenPoint);
    // The mouse, or a finger, is over a graphic that catches presses.
    static bool IsPointerOverUI();
    // Vertices ImGui was given last frame: a measure of what was drawn.
    static int lastVertexCount();

    // The subsystem's steps.
    static void HandlePointer();
    static void Draw();

    static void Add(Canvas* canvas);
    static void Remove(Canvas* canvas);
};

}  // namespace engine
