/*
 * Runs the UI's share of a frame: pointer, then navigation, then drawing, all over one shared
 * UIState. Hit tests and drawing both go through CollectElements, drawing forwards and testing
 * backwards, so the element drawn last is hit first. Pointer presses feed two parallel paths: a
 * Selectable is remembered and clicked on release, while a PointerTarget gets down, drag and up
 * calls. The ImGui back ends exist only with a window; without them frames are still built but not
 * rendered.
 */
#include "engine/ui/UI.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIElements.h"
#include "engine/ui/UIPainter.h"

namespace engine {
namespace {

struct UIState {
    // Not owned: a canvas has to be removed before it is destroyed.
    std::vector<Canvas*> canvases;
    Ref<Selectable> hovered;
    Ref<Selectable> mousePress;
    Ref<PointerTarget> mouseHold;
    std::map<int, Ref<Selectable>> touchPresses;  // by finger
    std::map<int, Ref<PointerTarget>> touchHolds;
    Ref<Selectable> selected;
    Ref<Component> navigationBlocker;
    bool backendsUp = false;
    bool eventHandlerAdded = false;
    std::unique_ptr<GpuCache> textures;
    int lastVertexCount = 0;
};

UIState& State() {
    // Built on first use, so canvases can register before Install() runs.
    static UIState state;
    return state;
}

class UISubsystem : public Subsystem {
public:
    void BeginFrame() override {
        // The pointer goes first, so a click's new selection is the one the keys act on in the
        // same frame.
        UI::HandlePointer();
        UI::HandleNavigation();
    }
    void Render() override { UI::Draw(); }
};

void StartBackends(UIState& s) {
    if (!ImGui_ImplSDL2_InitForOpenGL(Window::sdlWindow(), Window::glContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("Cannot start the UI's drawing on the window");
        return;
    }
    s.backendsUp = true;
    s.textures = std::make_unique<GpuCache>();
    // The handler stays registered after Shutdown(), so a restart must not add a second one; its
    // backendsUp test keeps it quiet in between.
    if (s.eventHandlerAdded) return;
    s.eventHandlerAdded = true;
    Window::AddEventHandler([](const SDL_Event& e) {
        if (State().backendsUp) ImGui_ImplSDL2_ProcessEvent(&e);
    });
}

void StopBackends(UIState& s) {
    if (!s.backendsUp) return;
    // The textures go first, while the GL context is still there to free them.
    s.textures.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    s.backendsUp = false;
}

// The window closed under the back ends: its context took their GL objects along, so they are
// only forgotten, never freed.
void AbandonBackends(UIState& s) {
    if (!s.backendsUp) return;
    static_cast<void>(s.textures.release());
    s.backendsUp = false;
}

void BeginImGuiFrame(UIState& s) {
    ImGuiIO& io = ImGui::GetIO();
    if (s.backendsUp) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        // With no platform back end to report a size, the frame takes it from Screen, one pixel to
        // the point.
        io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        io.DisplayFramebufferScale = ImVec2(1, 1);
        // Nothing renders the lists headless, but long lists must still split the same way.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }
    // ImGui asserts on a zero time step, so a frame with no elapsed time counts as 0.0001 s. This
    // follows the back ends' calls because the SDL2 one writes DeltaTime too.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();
}

// Pixels of the drawable per ImGui point (a high-density window has more than one).
Vector2 PixelsPerPoint() {
    // DisplaySize is set by BeginImGuiFrame(), which must come first. A drawable 2880 pixels wide
    // over 1440 points gives 2; an empty display gives 1 rather than a division by zero.
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    if (size.x <= 0 || size.y <= 0) return {1, 1};
    return {static_cast<float>(Screen::width()) / size.x, static_cast<float>(Screen::height()) / size.y};
}

bool Holds(const UIState& s, const Selectable* widget) {
    if (s.mousePress == widget) return true;
    return std::any_of(s.touchPresses.begin(), s.touchPresses.end(),
                       [widget](const auto& press) { return press.second == widget; });
}

Color TintFor(const UIState& s, const Graphic& graphic) {
    const Selectable* owner = graphic.GetComponent<Selectable>();
    // White leaves the graphic's own color unchanged when DrawElement() multiplies by it.
    if (!owner || owner->targetGraphic != &graphic) return {1, 1, 1, 1};
    return owner->Tint(s.hovered == owner || s.selected == owner, Holds(s, owner));
}

void DrawSelectionFrame(const UIState& s, UIPainter& painter, const UIElement& e, float alpha) {
    const Selectable* selected = s.selected.get();
    if (!selected || selected->targetGraphic != e.graphic || !selected->IsInteractable()) return;
    Color c = selected->selectedColor;
    c.a *= alpha;
    // The outline is given in canvas units: 3 units at 2 pixels per unit draw 6 pixels wide.
    painter.Outline(e.quad, c, selected->selectedOutline * e.pixelsPerUnit);
}

void DrawElement(const UIState& s, UIPainter& painter, const UIElement& e) {
    if (!e.quad.visible) return;
    Color c = e.graphic->color * TintFor(s, *e.graphic);
    // Kept apart from the tint so that the selection frame fades with the groups and the graphic
    // but not with the widget's state color. A fully transparent graphic returns below and gets no
    // frame either.
    const float alpha = e.groups.alpha * e.graphic->canvasAlpha();
    c.a *= alpha;
    if (c.a <= 0) return;
    e.graphic->Draw(painter, e.quad, c, e.pixelsPerUnit);
    DrawSelectionFrame(s, painter, e, alpha);
}

void Release(Ref<Selectable>& pressed, Vector2 at) {
    Selectable* widget = pressed.get();
    // Cleared before the click runs, so the widget no longer counts as held during OnClick(). The
    // click needs the pointer to be over the same widget again: sliding off and releasing does
    // nothing.
    pressed.reset();
    if (!widget || UI::SelectableAt(at) != widget) return;
    if (UI::Click(*widget)) UI::SetSelected(widget);
}

bool Held(const UIState& s, const PointerTarget* target) {
    if (s.mouseHold == target) return true;
    return std::any_of(s.touchHolds.begin(), s.touchHolds.end(),
                       [target](const auto& hold) { return hold.second == target; });
}

// A target belongs to the pointer that pressed it until that pointer lifts: a second finger
// landing on a held stick neither moves it nor lets it go.
void Grab(UIState& s, Ref<PointerTarget>& hold, Vector2 at) {
    PointerTarget* target = UI::PointerTargetAt(at);
    if (!target || !target->IsUsable() || Held(s, target)) return;
    hold = target;
    target->OnPointerDown(at);
}

void LetGo(Ref<PointerTarget>& hold, Vector2 at) {
    PointerTarget* target = hold.get();
    // The hold is emptied before the callback, so Held() is already false inside OnPointerUp(). An
    // empty hold makes this do nothing.
    hold.reset();
    if (target) target->OnPointerUp(at);
}

// A target switched off while held lets go at once, so a held fire button stops firing.
void Drag(Ref<PointerTarget>& hold, Vector2 at) {
    PointerTarget* target = hold.get();
    if (!target) return;
    if (target->IsUsable()) target->OnPointerDrag(at);
    else LetGo(hold, at);
}

void HandleTouch(UIState& s, const Touch& t) {
    switch (t.phase) {
        case TouchPhase::Began:
            s.touchPresses[t.fingerId] = UI::SelectableAt(t.position);
            Grab(s, s.touchHolds[t.fingerId], t.position);
            return;
        case TouchPhase::Moved:
        // A finger with no recorded press gets an empty entry here, which Drag() ignores.
        case TouchPhase::Stationary: Drag(s.touchHolds[t.fingerId], t.position); return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            // Copied out because the map entry is erased before Release() uses it.
            Ref<Selectable> pressed = s.touchPresses[t.fingerId];
            s.touchPresses.erase(t.fingerId);
            LetGo(s.touchHolds[t.fingerId], t.position);
            s.touchHolds.erase(t.fingerId);
            // A canceled touch clicks nothing, though its pointer target has still been told of
            // the lift above.
            if (t.phase == TouchPhase::Ended) Release(pressed, t.position);
            return;
        }
    }
}

void HandleMouse(UIState& s) {
    const Vector2 at = Input::mousePosition();
    s.hovered = UI::SelectableAt(at);
    if (Input::GetMouseButtonDown(0)) {
        s.mousePress = s.hovered;
        Grab(s, s.mouseHold, at);
    } else if (Input::GetMouseButton(0)) {
        Drag(s.mouseHold, at);
    }
    // Tested apart from the press, so a button that goes down and up within one frame still
    // clicks.
    if (!Input::GetMouseButtonUp(0)) return;
    LetGo(s.mouseHold, at);
    Release(s.mousePress, at);
}

// The nearest enabled T on the pressed graphic's object or above it.
template <class T>
T* NearestAbove(const Graphic* hit) {
    // Asks only whether the component is enabled, not whether it is usable. An unusable widget is
    // therefore still returned, and Click() refuses it instead of the press passing to one further
    // up.
    if (!hit) return nullptr;
    for (const Transform* t = hit->transform(); t; t = t->parent())
        for (T* found : t->gameObject()->GetComponents<T>())
            if (found->enabled()) return found;
    return nullptr;
}

// What the pointer could press, where it lies.
std::vector<NavigationCandidate> NavigationCandidates(const UIState& s) {
    std::vector<NavigationCandidate> out;
    for (const UIElement& e : CollectElements(s.canvases)) {
        // The same two flags RaycastAt() tests, plus visibility, so keys do not reach what a
        // pointer would pass through.
        if (!e.quad.visible || !e.graphic->raycastTarget || !e.groups.blocksRaycasts) continue;
        for (Selectable* widget : e.graphic->gameObject()->GetComponents<Selectable>())
            if (widget->targetGraphic == e.graphic && widget->IsInteractable())
                out.push_back({widget, e.quad.At({0.5f, 0.5f})});
    }
    return out;
}

// Starts at the widget's own object; inactive handlers are passed over in favor of one higher up.
NavigationHandler* HandlerAbove(const Selectable& widget) {
    for (const Transform* t = widget.transform(); t; t = t->parent())
        for (NavigationHandler* handler : t->gameObject()->GetComponents<NavigationHandler>())
            if (handler->isActiveAndEnabled()) return handler;
    return nullptr;
}

}  // namespace

void UI::Install() {
    // Static because the runtime is handed its address, which must stay valid after this returns.
    static UISubsystem subsystem;
    UIContext::Ensure();
    auto& s = State();
    // References from an earlier run are dropped, while the canvas list is left alone.
    s.hovered.reset();
    s.mousePress.reset();
    s.mouseHold.reset();
    s.touchPresses.clear();
    s.touchHolds.clear();
    s.selected.reset();
    s.navigationBlocker.reset();
    NavigationInput::Reset();
    if (Window::isOpen() && !s.backendsUp) StartBackends(s);
    Runtime::AddSubsystem(&subsystem);
}

void UI::Shutdown() {
    auto& s = State();
    if (Window::isOpen()) StopBackends(s);
    // Does nothing after StopBackends() has cleared backendsUp; it matters when the window is
    // already closed.
    AbandonBackends(s);
}

bool UI::Click(Selectable& widget) {
    if (!widget.IsInteractable()) return false;
    widget.OnClick();
    return true;
}

// Unlike a real press and release, this does not select the widget.
bool UI::ClickAt(Vector2 screenPoint) {
    Selectable* widget = SelectableAt(screenPoint);
    return widget && Click(*widget);
}

Graphic* UI::RaycastAt(Vector2 screenPoint) {
    const auto elements = CollectElements(State().canvases);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // A graphic that does not take presses is skipped, so the one beneath it can be hit.
        if (!it->graphic->raycastTarget || !it->groups.blocksRaycasts) continue;
        if (it->quad.Contains(screenPoint)) return it->graphic;
    }
    return nullptr;
}

Selectable* UI::SelectableAt(Vector2 screenPoint) { return NearestAbove<Selectable>(RaycastAt(screenPoint)); }

PointerTarget* UI::PointerTargetAt(Vector2 screenPoint) {
    return NearestAbove<PointerTarget>(RaycastAt(screenPoint));
}

bool UI::IsPointerOverUI() {
    for (int i = 0; i < Input::touchCount(); ++i)
        if (RaycastAt(Input::GetTouch(i).position)) return true;
    return RaycastAt(Input::mousePosition()) != nullptr;
}

Selectable* UI::selected() { return State().selected.get(); }

void UI::SetSelected(Selectable* widget) { State().selected = widget; }

bool UI::Navigate(Vector2 direction) {
    auto& s = State();
    Selectable* from = s.selected.get();
    if (from && from->IsInteractable())
        if (NavigationHandler* handler = HandlerAbove(*from); handler && handler->OnNavigate(*from, direction))
            return s.selected.get() != from;
    Selectable* next = NextInDirection(NavigationCandidates(s), from, direction);
    if (!next || next == from) return false;
    s.selected = next;
    return true;
}

void UI::BlockNavigation(Component* by) { State().navigationBlocker = by; }

void UI::UnblockNavigation(const Component* by) {
    auto& s = State();
    // A former blocker unblocking late must not lift the block of the one that replaced it.
    if (s.navigationBlocker == by) s.navigationBlocker.reset();
}

bool UI::navigationBlocked() {
    const Component* blocker = State().navigationBlocker.get();
    // A disabled blocker stays remembered, so enabling it again blocks again unless it has
    // unblocked.
    return blocker && blocker->isActiveAndEnabled();
}

void UI::HandleNavigation() {
    // Read before the early return, so input is consumed on blocked frames too.
    const NavigationCommand command = NavigationInput::Read();
    if (navigationBlocked() || !State().selected) return;
    if (command.move != Vector2(0, 0)) Navigate(command.move);
    if (command.submit)
        if (Selectable* widget = selected()) Click(*widget);
}

int UI::lastVertexCount() { return State().lastVertexCount; }

void UI::HandlePointer() {
    auto& s = State();
    if (Input::touchCount() > 0) {
        // When fingers arrive, a mouse press under way is dropped without a click and its held
        // target is let go.
        s.mousePress.reset();
        LetGo(s.mouseHold, Input::mousePosition());
        for (int i = 0; i < Input::touchCount(); ++i) HandleTouch(s, Input::GetTouch(i));
        return;
    }
    HandleMouse(s);
}

void UI::Draw() {
    UIContext::Ensure();
    auto& s = State();
    // Must precede the use of s.textures below, whose GL objects went with the closed window.
    if (!Window::isOpen()) AbandonBackends(s);
    BeginImGuiFrame(s);
    GpuCache* textures = s.textures.get();
    UIPainter painter(*ImGui::GetBackgroundDrawList(), static_cast<float>(Screen::height()), PixelsPerPoint(),
                      textures ? UIPainter::TextureHandles([textures](const Texture& t) { return textures->Texture(t); })
                               : UIPainter::TextureHandles());
    for (const UIElement& e : CollectElements(s.canvases)) DrawElement(s, painter, e);
    ImGui::Render();
    if (s.backendsUp) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The draw data is complete only after ImGui::Render(), and it is counted with or without a
    // back end.
    s.lastVertexCount = ImGui::GetDrawData()->TotalVtxCount;
    if (textures) textures->EndFrame();
}

void UI::Add(Canvas* canvas) {
    auto& list = State().canvases;
    // Adding a canvas twice keeps its first place, so its elements are not collected twice.
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
}

void UI::Remove(Canvas* canvas) { std::erase(State().canvases, canvas); }

}  // namespace engine
