#pragma once
// A world with input and the UI running headless on a 1280 x 720 screen, and helpers that build
// canvases and elements the way scene data would.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 sizeDelta{100, 100};
    engine::Vector2 anchoredPosition{0, 0};
};

// At a corner of its parent: the bottom-left of the rectangle at `position`, `size` large.
inline Placement At(engine::Vector2 position, engine::Vector2 size) {
    return {{0, 0}, {0, 0}, {0, 0}, size, position};
}

struct UIWorld : World {
    UIWorld() {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::UI::Install();
    }
    ~UIWorld() {
        engine::Input::Reset();
        engine::Screen::ResetSize();
    }

    engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        auto* canvas = Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // An element under `parent` placed as given, with a T on it.
    template <class T>
    T* Add(engine::Component* parent, const char* name, const Placement& p) {
        engine::GameObject* go = Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = p.anchorMin;
        rt->anchorMax = p.anchorMax;
        rt->pivot = p.pivot;
        rt->sizeDelta = p.sizeDelta;
        rt->anchoredPosition = p.anchoredPosition;
        if constexpr (std::is_same_v<T, engine::RectTransform>) return rt;
        else return go->AddComponent<T>();
    }

    // A button as menus have them: an image that catches presses, and the button on it.
    engine::Button* MakeButton(engine::Component* parent, const char* name, const Placement& p) {
        return Add<engine::Image>(parent, name, p)->gameObject()->AddComponent<engine::Button>();
    }
};
