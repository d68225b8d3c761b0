/*
 * Checks the arithmetic that turns anchors, pivots, sizes, canvas scale and layout groups into
 * rectangles. The tests build a hierarchy in a UIWorld, set its properties and read the rectangles
 * back without running a frame, so a result must reflect the properties as they stand when it is
 * read. Rectangles are in canvas units with y up and their origin at the bottom-left corner, also
 * for elements nested in a parent; screen quads have the canvas scale and the elements' own scale
 * applied as well.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIWorld.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The tolerance absorbs float rounding in the divisions, and the label names the failing case,
// since the failure is reported from inside this helper.
void ExpectRect(const Rect& got, const Rect& want, const char* label) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3) << label;
    EXPECT_NEAR(got.width, want.width, 1e-3) << label;
    EXPECT_NEAR(got.height, want.height, 1e-3) << label;
}

}  // namespace

// A placement lists the lower anchor, upper anchor, pivot, size and position. The size is added to
// the distance between the anchors, and the pivot is put at the matching point between them plus
// the position. For "moved off a stretched anchor" the width is 1280 - 100 = 1180, the pivot is at
// 640 + 25 = 665, and the left edge is at 665 - 590 = 75.
TEST(RectTransform, AnchorsPivotSizeAndPositionPlaceTheRectangleInItsParent) {
    struct Case {
        const char* label;
        Placement placement;
        std::optional<Placement> parent;  // under the canvas; none: straight on the canvas
        Rect rect;
    };
    const Case cases[] = {
        {"centred on the screen", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, {}, {590, 335, 100, 50}},
        {"from the bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}, {}, {10, 20, 100, 50}},
        {"in from the top-right corner", {{1, 1}, {1, 1}, {1, 1}, {200, 40}, {-10, -10}}, {}, {1070, 670, 200, 40}},
        {"stretched over the screen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {}, {0, 0, 1280, 720}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}}, {}, {10, 20, 1260, 680}},
        {"a bar along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}}, {}, {0, 660, 1280, 60}},
        {"the pivot decides which corner sits on the anchor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 100}, {0, 0}},
         {}, {640, 260, 100, 100}},
        {"moved off a stretched anchor", {{0, 0}, {1, 0}, {0.5f, 0}, {-100, 30}, {25, 5}}, {}, {75, 5, 1180, 30}},
        {"in the corner of a parent", {{1, 0}, {1, 0}, {1, 0}, {50, 20}, {0, 0}}, At({100, 100}, {200, 100}),
         {250, 100, 50, 20}},
        {"half of a parent", {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, At({100, 100}, {200, 100}),
         {100, 150, 200, 50}},
    };
    for (const auto& c : cases) {
        UIWorld w;
        engine::Component* parent = w.MakeCanvas();
        // With a panel in between, the anchors are fractions of the panel instead of the canvas.
        // The lower right corner of a panel over 100..300 is at 300, so a 50-wide element pivoted
        // there starts at 250.
        if (c.parent) parent = w.Add<RectTransform>(parent, "Panel", *c.parent);
        ExpectRect(w.Add<RectTransform>(parent, "Element", c.placement)->rect(), c.rect, c.label);
    }
}

TEST(RectTransform, SizingWithCurrentAnchorsKeepsTheStretch) {
    UIWorld w;
    auto* bar = w.Add<RectTransform>(w.MakeCanvas(), "Bar", {{0, 0}, {0.5f, 0}, {0, 0}, {0, 10}, {0, 0}});
    // Axis 0 is the horizontal one. The call asks for a final width, not for an addition to the
    // stretch.
    bar->SetSizeWithCurrentAnchors(0, 100);
    EXPECT_EQ(bar->rect().width, 100);
    // The anchors span half of 1280, which is 640, so the stored size must become -540 for the bar
    // to end up 100 wide.
    EXPECT_EQ(bar->sizeDelta.x, 100 - 640);
}

// A match of 0 follows the width ratio and 1 the height ratio. Values between blend the two as
// powers, not as a plain average: for 1280 x 1024 at 0.5 the factor is sqrt(0.6667 * 0.9481) =
// 0.795, where the average would be 0.807.
TEST(Canvas, AReferenceResolutionScalesTheLayoutToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float factor;
    };
    const Case cases[] = {
        {1280, 720, 0, 2.0f / 3},   {1280, 720, 1, 2.0f / 3},   {1920, 1080, 0.5f, 1},
        {1280, 1024, 0, 2.0f / 3},  {1280, 1024, 1, 1024.0f / 1080}, {1280, 1024, 0.5f, 0.795046f},
    };
    for (const auto& c : cases) {
        UIWorld w;
        engine::Screen::SetSize(c.width, c.height);
        auto* canvas = w.MakeCanvas();
        canvas->referenceResolution = {1920, 1080};
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->effectiveScaleFactor(), c.factor, 1e-5) << c.width << "x" << c.height << " " << c.match;
        auto* box = w.Add<RectTransform>(canvas, "Box", At({30, 60}, {300, 150}));
        // Corner 0 is the bottom left and corner 2 the top right, so the latter's y is (60 + 150)
        // times the factor.
        const auto quad = box->screenQuad();
        EXPECT_NEAR(quad.corners[0].x, 30 * c.factor, 1e-3);
        EXPECT_NEAR(quad.corners[2].y, 210 * c.factor, 1e-3);
        // The canvas keeps its rectangle in layout units, so it grows as the factor shrinks: 1280
        // x 1024 at a factor of 2/3 is 1920 x 1536 units.
        ExpectRect(canvas->GetComponent<RectTransform>()->rect(),
                   {0, 0, c.width / c.factor, c.height / c.factor}, "the canvas covers the screen in its units");
    }
}

TEST(RectTransform, AScaledElementGrowsAboutItsPivotAndTakesItsChildrenAlong) {
    UIWorld w;
    auto* panel = w.Add<RectTransform>(w.MakeCanvas(), "Panel", At({100, 100}, {200, 100}));
    // Moving the pivot alone would shift the rectangle, so the position is changed together with
    // it.
    panel->pivot = {0.5f, 0.5f};
    panel->anchoredPosition = {200, 150};  // pivot at (200, 150): the rectangle still spans 100..300, 100..200
    auto* child = w.Add<RectTransform>(panel, "Child", At({0, 0}, {20, 10}));
    panel->transform()->SetLocalScale({2, 0.5f, 1});
    // Scaling about (200, 150) doubles the horizontal distances, so 100..300 becomes 0..400, and
    // halves the vertical ones, so 100..200 becomes 125..175.
    const auto outer = panel->screenQuad();
    EXPECT_NEAR(outer.corners[0].x, 0, 1e-3);
    EXPECT_NEAR(outer.corners[2].x, 400, 1e-3);
    EXPECT_NEAR(outer.corners[0].y, 125, 1e-3);
    EXPECT_NEAR(outer.corners[2].y, 175, 1e-3);
    // The child sits in the panel's lower left corner and inherits its scale: 20 x 10 becomes 40 x
    // 5, starting from (0, 125).
    const auto inner = child->screenQuad();
    EXPECT_NEAR(inner.corners[0].x, 0, 1e-3);
    EXPECT_NEAR(inner.corners[2].x, 40, 1e-3);
    EXPECT_NEAR(inner.corners[2].y, 130, 1e-3);
}

TEST(LayoutGroup, ARowGivesMinimumsThenPreferredSizesThenSharesByWeight) {
    struct Child {
        float preferred;
        // A weight of -1 leaves the flexible size unset, so the child claims none of the spare
        // room by itself.
        float flexible;
    };
    struct Case {
        const char* label;
        float width;
        bool forceExpand;
        std::vector<Child> children;
        std::vector<std::pair<float, float>> spans;  // x, width of each
    };
    // The two paddings and the gap take 20 off the width. In "weights share the rest", 580 - 200 =
    // 380 is split 1 to 3 into 95 and 285, giving widths of 195 and 385. When short of room, 195
    // is left for a wish of 400, so both children are scaled by 0.4875.
    const Case cases[] = {
        {"preferred sizes with room to spare", 600, false, {{100, -1}, {200, -1}}, {{5, 100}, {115, 200}}},
        {"the flexible one takes the rest", 600, false, {{100, -1}, {100, 1}}, {{5, 100}, {115, 480}}},
        {"weights share the rest", 600, false, {{100, 1}, {100, 3}}, {{5, 195}, {210, 385}}},
        {"forced expansion shares evenly", 600, true, {{100, -1}, {200, -1}}, {{5, 240}, {255, 340}}},
        {"short of room, preferred sizes shrink alike", 215, false, {{100, -1}, {300, -1}}, {{5, 48.75f}, {63.75f, 146.25f}}},
    };
    for (const auto& c : cases) {
        UIWorld w;
        auto* row = w.Add<engine::HorizontalLayoutGroup>(w.MakeCanvas(), "Row", At({0, 0}, {c.width, 50}));
        row->paddingLeft = 5;
        row->paddingRight = 5;
        row->spacing = 10;
        row->childForceExpandWidth = c.forceExpand;
        std::vector<RectTransform*> items;
        for (const auto& child : c.children) {
            auto* e = w.Add<engine::LayoutElement>(row, "Item", At({0, 0}, {1, 1}));
            e->preferredWidth = child.preferred;
            e->flexibleWidth = child.flexible;
            items.push_back(e->GetComponent<RectTransform>());
        }
        // The spans are read after the last child is in place, because a child's share depends on
        // all its siblings.
        for (size_t i = 0; i < items.size(); ++i) {
            const Rect r = items[i]->rect();
            EXPECT_NEAR(r.x, c.spans[i].first, 1e-3) << c.label << " #" << i;
            EXPECT_NEAR(r.width, c.spans[i].second, 1e-3) << c.label << " #" << i;
            // The items were created 1 unit high, so this shows that the row also stretches them
            // to its own height.
            EXPECT_NEAR(r.height, 50, 1e-3) << c.label;
        }
    }
}

TEST(LayoutGroup, PowerBarsTakeThePreferredWidthsTheyAreGiven) {
    UIWorld w;
    auto* bars = w.Add<engine::HorizontalLayoutGroup>(w.MakeCanvas(), "Bars", At({40, 40}, {300, 12}));
    // Without this the spare half of the row would be shared out and the bars would no longer show
    // the widths they were given.
    bars->childForceExpandWidth = false;
    auto* fixed = w.Add<engine::LayoutElement>(bars, "Fixed", At({0, 0}, {1, 1}));
    auto* distributable = w.Add<engine::LayoutElement>(bars, "Distributable", At({0, 0}, {1, 1}));
    const float width = bars->GetComponent<RectTransform>()->rect().width;
    // Of the 300 available, the first bar gets 0.5 * 0.75 * 300 = 112.5 and the second 0.5 * 0.25
    // * 300 = 37.5. There is no spacing, so the second starts at 40 + 112.5 = 152.5.
    fixed->preferredWidth = 0.5f * (1 - 0.25f) * width;
    distributable->preferredWidth = 0.5f * 0.25f * width;
    ExpectRect(fixed->GetComponent<RectTransform>()->rect(), {40, 40, 112.5f, 12}, "fixed");
    ExpectRect(distributable->GetComponent<RectTransform>()->rect(), {152.5f, 40, 37.5f, 12}, "distributable");
}

TEST(LayoutGroup, AColumnStacksFromTheTopAndSkipsWhatIsOutOfTheLayout) {
    UIWorld w;
    auto* column = w.Add<engine::VerticalLayoutGroup>(w.MakeCanvas(), "Column", At({0, 0}, {200, 300}));
    column->paddingTop = 10;
    column->spacing = 4;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    // The column places its children across but leaves their widths alone, so the heading stays
    // 120 wide and the row 160. Centred in 200, they start at 40 and 20.
    column->childControlWidth = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    auto* heading = w.Add<engine::Text>(column, "Heading", At({0, 0}, {120, 1}));
    heading->text = "Flight Controls";
    heading->fontSize = 24;
    auto* hidden = w.Add<RectTransform>(column, "Hidden", At({0, 0}, {50, 50}));
    hidden->gameObject()->SetActive(false);
    auto* loose = w.Add<engine::LayoutElement>(column, "Loose", At({7, 9}, {50, 50}));
    // This element is active but opts out, so it must keep its own position and size and take up
    // neither height nor a gap.
    loose->ignoreLayout = true;
    auto* row = w.Add<engine::LayoutElement>(column, "Row", At({0, 0}, {160, 1}));
    row->preferredHeight = 30;

    const Rect h = heading->rectTransform()->rect();
    EXPECT_NEAR(h.height, 24, 1e-3);
    // Stacking runs down from 300: the padding puts the heading's top at 290 and its bottom at
    // 266, the gap leads to 262, and a row 30 high ends at 232.
    EXPECT_NEAR(h.yMax(), 290, 1e-3);
    EXPECT_NEAR(h.x, 40, 1e-3);
    ExpectRect(row->GetComponent<RectTransform>()->rect(), {20, 232, 160, 30}, "the row under the heading");
    ExpectRect(loose->GetComponent<RectTransform>()->rect(), {7, 9, 50, 50}, "out of the layout");
    // Axis 1 is the vertical one. The sum contains a single gap, because the hidden and the loose
    // element do not count as children here.
    EXPECT_NEAR(column->PreferredSize(1), 10 + 24 + 4 + 30, 1e-3);
}
