/*
 * Builds small UI scenes in a UIWorld, runs frames and judges the result by the vertices ImGui was
 * handed, not by pixels. Drawn gathers those vertices, and BoundsOf and Points reduce them to an
 * extent or to a set of corners that can be compared. Scenes are placed with y counted up from the
 * bottom of a 720-pixel-high screen while ImGui counts y down, so an expected y is 720 minus the
 * layout's y. A change to a widget shows up in the vertices after the next Frames call, so the
 * tests run a frame between changing something and looking at what was drawn.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <set>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIWorld.h"

using engine::FillMethod;
using engine::Image;
using engine::ImageType;

namespace {

// Every vertex ImGui was handed last frame, in its coordinates: pixels from the top-left.
std::vector<ImDrawVert> Drawn() {
    std::vector<ImDrawVert> out;
    const ImDrawData* data = ImGui::GetDrawData();
    // ImGui has no draw data until it has rendered a frame, so asking too early yields an empty
    // list instead of a crash.
    if (!data) return out;
    // A frame can be split over several command lists. Joining their vertex buffers ignores the
    // index buffers, so the result tells where corners are, not which triangles they form.
    for (int i = 0; i < data->CmdListsCount; ++i)
        out.insert(out.end(), data->CmdLists[i]->VtxBuffer.begin(), data->CmdLists[i]->VtxBuffer.end());
    return out;
}

struct Bounds {
    // The box starts inside out, so the first vertex sets all four sides. With no vertices it
    // stays that way, and a comparison with a real box fails instead of passing as a box of size
    // zero.
    float minX = FLT_MAX, maxX = -FLT_MAX, minY = FLT_MAX, maxY = -FLT_MAX;
};

Bounds BoundsOf(const std::vector<ImDrawVert>& verts) {
    Bounds b;
    for (const auto& v : verts) {
        b.minX = std::min(b.minX, v.pos.x);
        b.maxX = std::max(b.maxX, v.pos.x);
        b.minY = std::min(b.minY, v.pos.y);
        b.maxY = std::max(b.maxY, v.pos.y);
    }
    return b;
}

std::set<std::pair<float, float>> Points(const std::vector<ImDrawVert>& verts) {
    // The set drops the duplicates left by triangles that share a corner, and it ignores drawing
    // order. Coordinates are compared exactly, so expected points must be values that floats hold
    // without rounding.
    std::set<std::pair<float, float>> out;
    for (const auto& v : verts) out.emplace(v.pos.x, v.pos.y);
    return out;
}

// A 200 x 50 image from (100, 100): in ImGui's terms x 100..300, y 570..620.
struct Gauge : UIWorld {
    Image* image = Add<Image>(MakeCanvas(), "Gauge", At({100, 100}, {200, 50}));
};

}  // namespace

TEST(UIDraw, FilledImagesShowOnlyTheirShare) {
    struct Case {
        const char* label;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Bounds bounds;
    };
    const Case cases[] = {
        {"whole", FillMethod::Horizontal, 0, true, 1, {100, 300, 570, 620}},
        {"a quarter from the left", FillMethod::Horizontal, 0, true, 0.25f, {100, 150, 570, 620}},
        {"a quarter from the right", FillMethod::Horizontal, 1, true, 0.25f, {250, 300, 570, 620}},
        {"half from the bottom", FillMethod::Vertical, 0, true, 0.5f, {100, 300, 595, 620}},
        {"half from the top", FillMethod::Vertical, 1, true, 0.5f, {100, 300, 570, 595}},
        {"a quarter turn clockwise from the top", FillMethod::Radial360, 2, true, 0.25f, {200, 300, 570, 595}},
        {"a quarter turn anticlockwise from the top", FillMethod::Radial360, 2, false, 0.25f, {100, 200, 570, 595}},
        {"half a turn clockwise from the bottom", FillMethod::Radial360, 0, true, 0.5f, {100, 200, 570, 620}},
        {"half a turn anticlockwise from the left", FillMethod::Radial360, 3, false, 0.5f, {100, 300, 595, 620}},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps one case's fill settings out of the next.
        Gauge g;
        g.image->type = ImageType::Filled;
        g.image->fillMethod = c.method;
        g.image->fillOrigin = c.origin;
        g.image->fillClockwise = c.clockwise;
        g.image->fillAmount = c.amount;
        g.Frames(1);
        // An extent cannot tell a pie from a rectangle, so the radial shape itself is checked by
        // the next test.
        const Bounds b = BoundsOf(Drawn());
        EXPECT_NEAR(b.minX, c.bounds.minX, 1e-3) << c.label;
        EXPECT_NEAR(b.maxX, c.bounds.maxX, 1e-3) << c.label;
        EXPECT_NEAR(b.minY, c.bounds.minY, 1e-3) << c.label;
        EXPECT_NEAR(b.maxY, c.bounds.maxY, 1e-3) << c.label;
    }
}

TEST(UIDraw, ARadialFillIsAPieThroughTheCornersItPasses) {
    Gauge g;
    g.image->type = ImageType::Filled;
    g.image->fillOrigin = 2;
    g.image->fillAmount = 0.25f;
    g.Frames(1);
    // These are the centre, the middle of the top edge where the sweep starts, the corner it
    // passes, and the middle of the right edge where a quarter turn ends. Without the corner point
    // the pie would be cut off to a triangle.
    const std::set<std::pair<float, float>> pie = {{200, 595}, {200, 570}, {300, 570}, {300, 595}};
    EXPECT_EQ(Points(Drawn()), pie);

    g.image->fillAmount = 0.375f;  // on past the right edge's middle, to the bottom-right corner
    g.Frames(1);
    EXPECT_EQ(Points(Drawn()).count({300, 620}), 1u);
    // An empty fill must hand over no vertices at all, not a pie collapsed to a line.
    g.image->fillAmount = 0;
    g.Frames(1);
    EXPECT_TRUE(Drawn().empty());
}

TEST(UIDraw, AFadedGroupDrawsNothingButStillCatchesPresses) {
    Gauge g;
    g.Frames(1);
    EXPECT_EQ(engine::UI::lastVertexCount(), 4);
    auto* group = g.image->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    g.Frames(1);
    // At alpha 0 the image's four vertices are left out altogether, yet the raycast at (150, 120),
    // inside the box, must still find it: being invisible does not make a widget transparent to
    // presses.
    EXPECT_EQ(engine::UI::lastVertexCount(), 0);
    EXPECT_EQ(engine::UI::RaycastAt({150, 120}), g.image);
    group->alpha = 0.5f;
    g.image->color = {1, 0, 0, 0.5f};
    g.Frames(1);
    // This has to stop the test on failure, since the first vertex is indexed just below.
    ASSERT_EQ(Drawn().size(), 4u);
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(Drawn()[0].col);
    EXPECT_NEAR(c.x, 1, 0.01);
    EXPECT_NEAR(c.y, 0, 0.01);
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25. The tolerance is wider than
    // one step of an 8-bit channel, about 0.004.
    EXPECT_NEAR(c.w, 0.25f, 0.01);
}

TEST(UIDraw, AButtonIsTintedByWhatThePointerDoes) {
    UIWorld w;
    auto* button = w.MakeButton(w.MakeCanvas(), "Play", At({100, 100}, {200, 50}));
    // Reads the tint from the first vertex of the latest frame, so it must be called after Frames.
    // If nothing was drawn, at() throws and the test fails instead of reading past the end.
    auto red = [] { return ImGui::ColorConvertU32ToFloat4(Drawn().at(0).col); };
    w.Frames(1);
    EXPECT_NEAR(red().x, 1, 0.01) << "normal";
    engine::Input::InjectMousePosition({150, 120});
    w.Frames(1);
    EXPECT_NEAR(red().x, 0.96f, 0.01) << "highlighted";
    engine::Input::InjectMouseButton(0, true);
    w.Frames(1);
    EXPECT_NEAR(red().x, 0.78f, 0.01) << "pressed";
    engine::Input::InjectMouseButton(0, false);
    // The pointer is still over the button here, so the disabled tint has to win over the
    // highlighted one.
    button->interactable = false;
    w.Frames(1);
    EXPECT_NEAR(red().x, 0.78f, 0.01) << "disabled";
    // Pressed and disabled share the same red of 0.78, so the alpha is what tells them apart.
    EXPECT_NEAR(red().w, 0.5f, 0.01) << "disabled";
}

TEST(UIDraw, TextSitsInItsBoxByItsAlignmentAndWrapsToItsWidth) {
    struct Case {
        engine::TextAnchor alignment;
        // A negative value means the horizontal centre is not checked, because for text set
        // against a side it depends on the width of the glyphs.
        float centreX;  // of the drawn glyphs, in ImGui's x
        float centreY;  // of the drawn glyphs, in ImGui's y (down)
    };
    // The box spans x 100..500 and, in ImGui's terms, y 320..520.
    const Case cases[] = {
        {engine::TextAnchor::MiddleCenter, 300, 420},
        {engine::TextAnchor::UpperLeft, -1, 332},
        {engine::TextAnchor::LowerRight, -1, 508},
    };
    for (const auto& c : cases) {
        UIWorld w;
        auto* text = w.Add<engine::Text>(w.MakeCanvas(), "Label", At({100, 200}, {400, 200}));
        text->text = "MISSION 7";
        text->fontSize = 24;
        text->alignment = c.alignment;
        w.Frames(1);
        const Bounds b = BoundsOf(Drawn());
        EXPECT_GE(b.minX, 100);
        EXPECT_LE(b.maxX, 500);
        if (c.centreX >= 0) {
            EXPECT_NEAR((b.minX + b.maxX) / 2, c.centreX, 2);
        }
        // One 24-pixel line at the top of the box is centred on 320 + 12 = 332, and at the bottom
        // on 520 - 12 = 508. Glyphs do not fill the height of their line evenly, hence the wide
        // tolerance.
        EXPECT_NEAR((b.minY + b.maxY) / 2, c.centreY, 6) << static_cast<int>(c.alignment);
    }

    UIWorld w;
    auto* text = w.Add<engine::Text>(w.MakeCanvas(), "Chat", At({100, 200}, {150, 200}));
    text->text = "Enemy fighters inbound, form up on my wing";
    text->fontSize = 18;
    w.Frames(1);
    const Bounds wrapped = BoundsOf(Drawn());
    EXPECT_LE(wrapped.maxX, 250 + 1);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * 18) << "three lines or more";
    // The preferred size is that of the text on one unbroken line: wider than the 150 box and a
    // single font size high, even though the drawn text is wrapped.
    EXPECT_GT(text->preferredWidth(), 150);
    EXPECT_EQ(text->preferredHeight(), 18);
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    w.Frames(1);
    // With overflow allowed, the line runs past the box's right edge at 100 + 150 = 250.
    EXPECT_GT(BoundsOf(Drawn()).maxX, 250);
}
