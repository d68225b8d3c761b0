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
//
// Keyboard and pads (NavigationInput.h has the keys) work one selected widget: a step moves the
// selection to the next usable widget on the screen that way (Navigation.h; a NavigationHandler
// above the selection may take the step first) and submit clicks it. With nothing selected keys
// and pad do nothing here, so a screen chooses whether they work its widgets by selecting one (a
// menu does on opening); a selection gone from the screen steps to the top widget. Widgets a pointer could not press (hidden, not interactable, no raycast
// target, under a group that lets presses through) are not stepped to. A click with the pointer
// selects its widget too. While a component blocks navigation (a row waiting for the key to bind)
// keys and pad move and click nothing. Navigation runs after the pointer, in the input phase.
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class Component;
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
    static Selectable* selected();
    // Null clears the selection.
    static void SetSelected(Selectable* widget);
    // One step from the selection (from nothing: to the top widget); false when it stayed.
    static bool Navigate(Vector2 direction);
    // Blocked while `by` lives and is enabled on an active object, until it unblocks.
    static void BlockNavigation(Component* by);
    static void UnblockNavigation(const Component* by);
    static bool navigationBlocked();

    // Vertices ImGui was given last frame: a measure of what was drawn.
    static int lastVertexCount();

    // The subsystem's steps.
    static void HandlePointer();
    static void HandleNavigation();
    static void Draw();

    static void Add(Canvas* canvas);
    static void Remove(Canvas* canvas);
};

}  // namespace engine
