/*
 * Builds the house ad's object tree in code and removes it again. Open nests a backdrop, a panel
 * and the panel's contents under one root that carries the canvas and the HouseAdScreen component,
 * then registers that component as the instance. Close destroys the root, which takes the whole
 * tree with it, and OnDestroy withdraws the registration.
 */
#include "game/services/HouseAdScreen.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceSettings.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

ENGINE_COMPONENT(HouseAdScreen, engine::Component) { t.Method("Close", &HouseAdScreen::Close); }

namespace {

// Over every other canvas of the game.
constexpr int kSortingOrder = 1000;

// Anchors are fractions of the parent's rectangle. Where they span it, size is added to the span:
// the title's -40 in a panel 760 wide leaves 720. Where both anchors coincide, size is the
// element's own size.
GameObject* Element(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 position) {
    GameObject* go = parent->scene()->CreateGameObject(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return go;
}

void Label(GameObject* go, const std::string& text, int fontSize, engine::FontStyle style) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Text takes no part in click detection, as the Close label is stretched over its whole
    // button.
    label->raycastTarget = false;
}

void Fill(GameObject* go, Color color) { go->AddComponent<engine::Image>()->color = color; }

}  // namespace

bool HouseAdScreen::Open() {
    engine::Scene* scene = engine::Runtime::ActiveScene();
    // Tested before anything is created, so a failed Open leaves no half-built screen behind.
    if (!scene) return false;
    const ServiceSettings* settings = ServiceSettings::Shipped();
    const std::string title = settings ? settings->houseAdTitle : "";
    const std::string body = settings ? settings->houseAdText : "";

    GameObject* root = scene->CreateGameObject("HouseAd");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;

    // The backdrop takes every click, so nothing beneath it can be pressed while the ad shows.
    GameObject* backdrop = Element(root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(backdrop, {0.02f, 0.03f, 0.08f, 0.94f});
    // At the reference size of 1280 x 720 the centred panel leaves 260 units free on the left and
    // right and 150 above and below.
    GameObject* panel = Element(backdrop, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 420}, {0, 0});
    Fill(panel, {0.08f, 0.14f, 0.26f, 1});
    Label(Element(panel, "Title", {0, 1}, {1, 1}, {-40, 80}, {0, -70}), title, 40, engine::FontStyle::Bold);
    Label(Element(panel, "Text", {0, 0.5f}, {1, 0.5f}, {-80, 160}, {0, 10}), body, 22, engine::FontStyle::Normal);
    GameObject* close = Element(panel, "Close", {0.5f, 0}, {0.5f, 0}, {220, 56}, {0, 60});
    Fill(close, {0.25f, 0.55f, 0.85f, 1});
    auto* button = close->AddComponent<engine::Button>();
    Label(Element(close, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Close", 24, engine::FontStyle::Bold);

    auto* screen = root->AddComponent<HouseAdScreen>();
    screen->_closeButton = button;
    button->onClick.AddListener(screen, &HouseAdScreen::Close);
    // Open registers the screen itself, as the class has no OnEnable override to do it.
    engine::RegisterInstance(screen);
    return true;
}

HouseAdScreen* HouseAdScreen::Instance() { return engine::ActiveInstance<HouseAdScreen>(); }

// The component sits on the root, not on the button, so gameObject() here is the whole ad.
void HouseAdScreen::Close() { scene()->Destroy(gameObject()); }

void HouseAdScreen::OnDestroy() { engine::UnregisterInstance(this); }
