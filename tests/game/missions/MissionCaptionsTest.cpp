// The shipped mission's captions at the top of the screen: the "Mission N" title and the
// waypoint line keep clear of each other and of the speed readout on a 4:3, a 16:9 and a 21:9
// screen, even with the longest line the HUD writes (a far waypoint and the disk warning).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

namespace {

struct Box {
    float left, right, bottom, top;
};

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class MissionCaptionsTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    ~MissionCaptionsTest() override {
        engine::SceneManager::Reset();
        engine::Screen::ResetSize();
    }

    // Where the label's letters land on the screen, in pixels: its text's own width (at most the
    // rectangle's, for a label that wraps), placed in its rectangle by its alignment, over the
    // rectangle's height.
    static Box Letters(engine::GameObject* label, const std::string& text) {
        auto* words = label->GetComponent<engine::Text>();
        auto* rect = label->GetComponent<engine::RectTransform>();
        words->text = text;
        const engine::Quad quad = rect->screenQuad();
        float width = words->preferredWidth() * rect->canvas()->effectiveScaleFactor();
        if (words->horizontalOverflow == engine::HorizontalWrapMode::Wrap) width = std::min(width, quad.width());
        const float left = quad.corners[0].x + (quad.width() - width) * engine::AnchorFraction(words->alignment).x;
        return {left, left + width, quad.corners[0].y, quad.corners[2].y};
    }

    World world;
};

TEST_P(MissionCaptionsTest, TheTitleTheWaypointLineAndTheSpeedNeverOverlap) {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    engine::UI::Install();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    world.Frames(2);
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    engine::GameObject* title = scene->Find("HUD/Level");
    engine::GameObject* speed = scene->Find("HUD/Speed");
    // The ship's HUD rides with the camera by now.
    const std::vector<engine::GameObject*> lines = scene->FindAll("WaypointLine");
    ASSERT_TRUE(title && speed);
    ASSERT_EQ(lines.size(), 1u);
    engine::GameObject* line = lines[0];
    const Box boxes[] = {
        Letters(title, "Mission 128"),
        Letters(speed, "SPEED 1250 M/S"),
        Letters(line, "WAYPOINT 12/12   PROTECT THE FRIENDLY BATTLESHIP   125.5 KM   Progress not saved: disk full"),
    };
    for (int a = 0; a < 3; ++a) {
        EXPECT_GE(boxes[a].left, 0) << a;
        EXPECT_LE(boxes[a].right, static_cast<float>(GetParam().first)) << a;
        for (int b = a + 1; b < 3; ++b) EXPECT_FALSE(Overlap(boxes[a], boxes[b])) << a << " and " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionCaptionsTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2560, 1080}));

}  // namespace
