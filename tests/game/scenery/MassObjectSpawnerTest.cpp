// The mass spawner: a jittered grid inside a sphere, cells past the radius pulled onto it within
// the margin and skipped beyond it, and a planned layout placed exactly as planned.
#include "game/scenery/MassObjectSpawner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

struct SpawnerWorld {
    SpawnerWorld() {
        rock = world.Create("Rock");
        rock->AddComponent<engine::MeshRenderer>();
        rock->SetActive(false);
        holder = world.Create("Field");
        holder->transform()->SetPosition({100, -50, 2000});
        spawner = holder->AddComponent<MassObjectSpawner>();
        spawner->templateObject = rock;
    }
    // The copies' offsets from the spawner.
    std::vector<Vector3> Offsets() const {
        std::vector<Vector3> out;
        for (int i = 0; i < holder->transform()->childCount(); ++i)
            out.push_back(holder->transform()->GetChild(i)->position() - holder->transform()->position());
        return out;
    }
    World world;
    engine::GameObject* rock;
    engine::GameObject* holder;
    MassObjectSpawner* spawner;
};

TEST(MassObjectSpawner, OneCellPlacesOneCopyAtTheSpawnerWithinItsJitter) {
    SpawnerWorld w;
    w.spawner->numX = w.spawner->numY = w.spawner->numZ = 1;
    w.spawner->minRandomOffset = 5;
    w.spawner->maxRandomOffset = 20;
    w.world.Frames(1);
    const auto offsets = w.Offsets();
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_LE(glm::length(offsets[0]), 20.0f + 1e-3f);
}

// Two cells 1000.5 units either side of the centre, no jitter: the margin decides.
TEST(MassObjectSpawner, CellsJustBeyondTheRadiusArePulledOntoItWithinTheMarginAndSkippedBeyondIt) {
    struct Case {
        float margin;
        size_t placed;
    };
    const Case cases[] = {{0, 0}, {0.5f, 0}, {0.51f, 2}, {1, 2}};
    for (const Case& c : cases) {
        SpawnerWorld w;
        MassObjectSpawner& s = *w.spawner;
        s.numX = 2;
        s.numY = s.numZ = 1;
        s.spacingX = 2001;
        s.minRandomOffset = s.maxRandomOffset = 0;
        s.maxDistMargin = c.margin;
        w.world.Frames(1);
        const auto offsets = w.Offsets();
        ASSERT_EQ(offsets.size(), c.placed) << "margin " << c.margin;
        for (const Vector3& o : offsets) EXPECT_NEAR(glm::length(o), 1000.0f, 1e-3f) << "margin " << c.margin;
    }
}

TEST(MassObjectSpawner, TheDefaultGridFillsOnlyTheSphereWithTurnedScaledCopiesInTheSetMaterial) {
    SpawnerWorld w;
    auto material = std::make_shared<engine::Material>();
    w.spawner->MaterialToSet = material.get();
    w.world.Frames(1);
    const auto offsets = w.Offsets();
    // 20 x 2 x 20 cells 300 apart; those whose centre lies within about 1000 units.
    EXPECT_GT(offsets.size(), 50u);
    EXPECT_LT(offsets.size(), 80u);
    for (const Vector3& o : offsets) EXPECT_LE(glm::length(o), 1000.0f + 1e-2f);
    for (int i = 0; i < w.holder->transform()->childCount(); ++i) {
        engine::Transform* copy = w.holder->transform()->GetChild(i);
        const float s = copy->localScale().x;
        EXPECT_TRUE(s >= 1 && s <= 3 && copy->localScale() == Vector3(s)) << s;
        EXPECT_EQ(copy->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material.get());
    }
}

TEST(MassObjectSpawner, AHandedBackLayoutIsPlacedExactlyAsPlanned) {
    SpawnerWorld w;
    w.spawner->numX = 3;
    w.spawner->numY = 1;
    w.spawner->numZ = 2;
    w.spawner->distanceCutoff = 5000;
    const auto layout = w.spawner->PlanLayout();
    ASSERT_EQ(layout.size(), 6u);
    w.spawner->UseLayout(layout);
    w.world.Frames(1);
    const auto offsets = w.Offsets();
    ASSERT_EQ(offsets.size(), layout.size());
    for (size_t i = 0; i < layout.size(); ++i) {
        EXPECT_NEAR(glm::length(offsets[i] - layout[i].offset), 0, 1e-2f);
        EXPECT_FLOAT_EQ(w.holder->transform()->GetChild(static_cast<int>(i))->localScale().x, layout[i].scale);
    }
}

}  // namespace
