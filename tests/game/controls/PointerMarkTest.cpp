// The pointer mark: where it sits and when it shows.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controls/PointerMark.h"
#include "tests/game/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsWorld;
using engine::Input;
using engine::Vector2;

// Runs a table of cases on a marker placed under a canvas and checks whether its text is enabled
// and where its rectangle sits. Each case sets the cursor's visibility and perhaps a pointer
// position, then lets two frames pass before reading the result. The position counts only in the
// cases where the mark is shown.
TEST(PointerMark, ItFollowsTheHiddenPointerInCanvasUnitsAndHidesOtherwise) {
    struct Case {
        const char* what;
        bool systemPointerShown;
        bool pointerMoved;
        Vector2 referenceResolution;
        bool shown;
        Vector2 position;
    };
    // The headless screen is 1280 x 720; a canvas made for 640 x 360 doubles every unit.
    const Case cases[] = {
        {"hidden pointer, canvas in pixels", false, true, {0, 0}, true, {900, 200}},
        {"hidden pointer, canvas at half the screen", false, true, {640, 360}, true, {450, 100}},
        {"the system pointer shows", true, true, {0, 0}, false, {0, 0}},
        {"the pointer never moved", false, false, {0, 0}, false, {0, 0}},
    };
    // The expected positions are worked out for the default size, whatever an earlier test may
    // have set.
    engine::Screen::ResetSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that a pointer moved in one is not remembered in the case
        // where it never moved.
        ControlsWorld w;
        auto* hud = w.Create("HUD");
        hud->AddComponent<engine::Canvas>()->referenceResolution = c.referenceResolution;
        engine::GameObject* marker = w.Create("Marker", hud->transform());
        auto* rect = marker->AddComponent<engine::RectTransform>();
        auto* text = marker->AddComponent<engine::Text>();
        marker->AddComponent<PointerMark>();
        Input::SetCursorVisible(c.systemPointerShown);
        if (c.pointerMoved) Input::InjectMousePosition({900, 200});
        w.Frames(2);
        EXPECT_EQ(text->enabled(), c.shown);
        if (c.shown) {
            // With both anchors in the lower left corner the position counts from the same origin
            // as the pointer. On the 640 x 360 canvas the scale is 1280 / 640 = 2, so (900, 200)
            // becomes (450, 100).
            EXPECT_EQ(rect->anchorMin, Vector2(0));
            EXPECT_EQ(rect->anchorMax, Vector2(0));
            EXPECT_EQ(rect->anchoredPosition, c.position);
        }
    }
}

}  // namespace
