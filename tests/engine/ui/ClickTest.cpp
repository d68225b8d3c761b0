/*
 * Drives the UI in three ways: a synthetic click on a widget, a click at a screen point, and
 * injected mouse or touch input carried through frames. Menu builds a canvas with one button and
 * counts its clicks, and each case starts from a new Menu so that counts and settings do not carry
 * over. The tables change one thing about the scene and state whether the click should arrive. The
 * last tests cover hovering, toggles and a canvas placed in the world, where hits depend on the
 * camera's view.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIWorld.h"

using engine::Button;
using engine::Input;
using engine::UI;
using engine::Vector2;

namespace {

// A menu: a button from (100, 100) to (300, 150) on a screen canvas, counting its clicks.
struct Menu : UIWorld {
    engine::Canvas* canvas = MakeCanvas();
    // Has to be declared after the canvas: members are initialised in this order, and the button
    // is built on the canvas.
    Button* button = MakeButton(canvas, "Play", At({100, 100}, {200, 50}));
    int clicks = 0;

    // The listener holds this object's address, so a Menu has to stay where it was made.
    Menu() { button->onClick.AddListener([this] { ++clicks; }); }

    void PressAt(Vector2 p) {
        Input::InjectMousePosition(p);
        Input::InjectMouseButton(0, true);
        // The frame makes the UI see the press before the release is injected; both in one frame
        // would be another case.
        Frames(1);
    }
    void ReleaseAt(Vector2 p) {
        Input::InjectMousePosition(p);
        Input::InjectMouseButton(0, false);
        Frames(1);
    }
};

// The button's centre: 100 + 200 / 2 = 200 and 100 + 50 / 2 = 125.
constexpr Vector2 kOnButton{200, 125};

}  // namespace

TEST(UIClick, ASyntheticClickWorksOnlyAButtonThatCanBeUsed) {
    struct Case {
        const char* label;
        void (*setup)(Menu&);
        bool clicked;
    };
    const Case cases[] = {
        {"a plain button", [](Menu&) {}, true},
        {"not interactable", [](Menu& m) { m.button->interactable = false; }, false},
        {"its component disabled", [](Menu& m) { m.button->SetEnabled(false); }, false},
        {"its object inactive", [](Menu& m) { m.button->gameObject()->SetActive(false); }, false},
        {"its canvas inactive", [](Menu& m) { m.canvas->gameObject()->SetActive(false); }, false},
        {"under a group that is not interactable",
         [](Menu& m) { m.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
        {"a disabled group does not count",
         [](Menu& m) {
             auto* g = m.canvas->gameObject()->AddComponent<engine::CanvasGroup>();
             g->interactable = false;
             // A disabled group is passed over, so its interactable = false no longer reaches the
             // button.
             g->SetEnabled(false);
         },
         true},
        {"a group that ignores its parents starts afresh",
         [](Menu& m) {
             m.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
             // The canvas's group alone would block the button. The button's own group stops the
             // search before it gets there, and is itself interactable.
             m.button->gameObject()->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"a faded group still works", [](Menu& m) { m.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0; },
         true},
    };
    for (const auto& c : cases) {
        {
            Menu m;
            c.setup(m);
            // The result and the counter are checked together: a click that reports success
            // without calling the listener, or calls it while reporting failure, is caught.
            EXPECT_EQ(UI::Click(*m.button), c.clicked) << c.label;
            EXPECT_EQ(m.clicks, c.clicked ? 1 : 0) << c.label;
        }
        {
            // A new Menu, because the first half may already have counted a click.
            Menu m;
            c.setup(m);
            EXPECT_EQ(UI::ClickAt(kOnButton), c.clicked) << c.label << " (by point)";
            EXPECT_EQ(m.clicks, c.clicked ? 1 : 0) << c.label << " (by point)";
        }
    }
}

TEST(UIClick, ATapLandsOnTheTopmostGraphicThatCatchesIt) {
    struct Case {
        const char* label;
        void (*setup)(Menu&);
        bool clicked;
    };
    // Each cover spans (0, 0) to (400, 400) and so contains the tapped point (200, 125). On the
    // same canvas it is added after the button and lies over it.
    const Case cases[] = {
        {"outside the button", nullptr, false},
        {"a panel drawn over it blocks", [](Menu& m) { m.Add<engine::Image>(m.canvas, "Cover", At({0, 0}, {400, 400})); },
         false},
        {"a panel that is no raycast target lets it through",
         [](Menu& m) { m.Add<engine::Image>(m.canvas, "Cover", At({0, 0}, {400, 400}))->raycastTarget = false; }, true},
        {"a group that does not block lets it through",
         [](Menu& m) {
             auto* cover = m.Add<engine::Image>(m.canvas, "Cover", At({0, 0}, {400, 400}));
             cover->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         },
         true},
        {"a button over it that cannot be used swallows the tap",
         [](Menu& m) { m.MakeButton(m.canvas, "Cover", At({0, 0}, {400, 400}))->interactable = false; }, false},
        {"the panel it sits on does not matter",
         [](Menu& m) {
             auto* back = m.Add<engine::Image>(m.canvas, "Back", At({0, 0}, {400, 400}));
             // The button becomes a child of the panel and is drawn over it. The panel starts at
             // the canvas's corner, so the button stays under the tapped point.
             m.button->transform()->SetParent(back->transform(), false);
         },
         true},
        {"a canvas sorted over it blocks",
         [](Menu& m) { m.Add<engine::Image>(m.MakeCanvas("Overlay", 5), "Cover", At({0, 0}, {400, 400})); }, false},
        {"a canvas sorted under it does not",
         [](Menu& m) { m.Add<engine::Image>(m.MakeCanvas("Backdrop", -5), "Cover", At({0, 0}, {400, 400})); }, true},
        {"the text on the button takes the tap to the button",
         [](Menu& m) {
             // With the button's own image out of the way, only the child can catch the tap, which
             // must then be passed up to the button.
             m.button->GetComponent<engine::Image>()->raycastTarget = false;
             m.Add<engine::Image>(m.button, "Label", At({0, 0}, {200, 50}));
         },
         true},
    };
    for (const auto& c : cases) {
        Menu m;
        Vector2 at = kOnButton;
        // The case without a setup keeps the plain menu and moves the tap instead: x = 350 is
        // right of the button's edge at 300.
        if (c.setup) c.setup(m);
        else at = {350, 125};
        EXPECT_EQ(UI::ClickAt(at), c.clicked) << c.label;
        EXPECT_EQ(m.clicks, c.clicked ? 1 : 0) << c.label;
    }
}

TEST(UIClick, TheMouseClicksWhenPressedAndReleasedOnTheSameButton) {
    Menu m;
    m.PressAt(kOnButton);
    EXPECT_EQ(m.clicks, 0);
    // Another point but still on the button, which reaches to (300, 150): press and release need
    // to share the button, not the position.
    m.ReleaseAt({290, 140});
    EXPECT_EQ(m.clicks, 1);

    m.PressAt(kOnButton);
    m.ReleaseAt({500, 500});
    EXPECT_EQ(m.clicks, 1) << "released elsewhere";

    m.PressAt({500, 500});
    m.ReleaseAt(kOnButton);
    EXPECT_EQ(m.clicks, 1) << "pressed elsewhere";

    m.PressAt(kOnButton);
    // The button was usable at the press, so the state at the release must be looked at as well.
    m.button->interactable = false;
    m.ReleaseAt(kOnButton);
    EXPECT_EQ(m.clicks, 1) << "switched off while held";
}

TEST(UIClick, AFingerTapClicksOnceAndEachFingerCountsApart) {
    Menu m;
    auto* other = m.MakeButton(m.canvas, "Fire", At({800, 100}, {100, 100}));
    int fired = 0;
    other->onClick.AddListener([&] { ++fired; });
    // SDL moves the mouse with the first finger; it must not click a second time.
    Input::InjectMousePosition(kOnButton);
    Input::InjectMouseButton(0, true);
    Input::InjectTouch(11, engine::TouchPhase::Began, kOnButton);
    // The second finger starts on the other button, which covers (800, 100) to (900, 200).
    Input::InjectTouch(12, engine::TouchPhase::Began, {850, 150});
    m.Frames(1);
    // Mouse and first finger lift in the same frame at the same place, and the two together must
    // count as one click.
    Input::InjectMouseButton(0, false);
    Input::InjectTouch(11, engine::TouchPhase::Ended, kOnButton);
    Input::InjectTouch(12, engine::TouchPhase::Moved, {100, 600});
    m.Frames(1);
    EXPECT_EQ(m.clicks, 1);
    Input::InjectTouch(12, engine::TouchPhase::Ended, {100, 600});
    m.Frames(1);
    EXPECT_EQ(fired, 0) << "the second finger slid off before lifting";
    // Two more frames with no input, so a click that arrives late would show in the count.
    m.Frames(2);
    EXPECT_EQ(m.clicks, 1);
}

TEST(UIClick, APointerOverAWidgetIsOverTheUI) {
    Menu m;
    Input::InjectMousePosition(kOnButton);
    m.Frames(1);
    EXPECT_TRUE(UI::IsPointerOverUI());
    EXPECT_EQ(UI::SelectableAt(kOnButton), m.button);
    // A point on the canvas but off the button: an empty part of a canvas does not count as UI.
    Input::InjectMousePosition({900, 600});
    m.Frames(1);
    EXPECT_FALSE(UI::IsPointerOverUI());
}

TEST(UIToggle, AClickFlipsItTellsTheNewStateAndShowsTheCheckmark) {
    UIWorld w;
    auto* canvas = w.MakeCanvas();
    auto* background = w.Add<engine::Image>(canvas, "OptOut", At({10, 10}, {40, 40}));
    auto* check = w.Add<engine::Image>(background, "Checkmark", At({5, 5}, {30, 30}));
    // The checkmark lies over the middle of the background, where the test taps. Without this it
    // would be the graphic that catches the tap.
    check->raycastTarget = false;
    // Inactive while the toggle is added and set up, so that on activation it already has its
    // graphic and its state and shows the right checkmark at once.
    background->gameObject()->SetActive(false);
    auto* toggle = background->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    toggle->isOn = false;
    background->gameObject()->SetActive(true);
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    EXPECT_EQ(check->canvasAlpha(), 0);

    EXPECT_TRUE(UI::ClickAt({30, 30}));
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(check->canvasAlpha(), 1);
    EXPECT_TRUE(UI::Click(*toggle));
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    // Only the two clicks tell. SetIsOn(false) and the last SetIsOn(true) change nothing, and the
    // call between them changes the state silently.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    toggle->isOn = false;
    // Writing the field directly calls nothing, so the checkmark follows only when a frame has
    // run.
    w.Frames(1);
    EXPECT_EQ(check->canvasAlpha(), 0);
    toggle->interactable = false;
    EXPECT_FALSE(UI::ClickAt({30, 30}));
    EXPECT_FALSE(toggle->isOn);
}

TEST(UIClick, AWorldSpaceCanvasIsHitWhereTheCameraSeesIt) {
    UIWorld w;
    w.Create("Camera")->AddComponent<engine::Camera>();
    auto* canvas = w.MakeCanvas("Hologram");
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->GetComponent<engine::RectTransform>()->sizeDelta = {4, 2};
    canvas->transform()->SetPosition({0, 0, 10});
    auto* button = w.MakeButton(canvas, "Target", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    const auto quad = button->GetComponent<engine::RectTransform>()->screenQuad();
    EXPECT_TRUE(quad.visible);
    // Corners 0 and 2 lie opposite each other, so their mean is the quad's centre, expected where
    // the camera looks.
    EXPECT_NEAR((quad.corners[0].x + quad.corners[2].x) / 2, 640, 0.5);
    EXPECT_NEAR((quad.corners[0].y + quad.corners[2].y) / 2, 360, 0.5);
    // The canvas measures 4 by 2 units, so the quad is twice as wide as high, less one pixel for
    // rounding.
    EXPECT_GT(quad.width(), 2 * quad.height() - 1);
    EXPECT_TRUE(UI::ClickAt({640, 360}));
    EXPECT_FALSE(UI::ClickAt({640, 700}));

    // Straight behind the camera, a bare projection would still land on the same centre point, so
    // the quad has to be marked as not visible for the tap to miss.
    canvas->transform()->SetPosition({0, 0, -10});
    EXPECT_FALSE(button->GetComponent<engine::RectTransform>()->screenQuad().visible);
    EXPECT_FALSE(UI::ClickAt({640, 360}));
}
