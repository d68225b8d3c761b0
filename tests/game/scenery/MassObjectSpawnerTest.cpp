// The mass spawner: a jittered grid inside a sphere, cells past the radius pulled onto it within
// the margin and skipped beyond it, and a planned layout placed exactly as planned; the shipped
// asteroids are solid.
#include "game/scenery/MassObjectSpawner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

// A spawner with a plain rock as its template. No frame has run yet, so each test sets the grid
// first and then runs a frame to have the copies placed.
struct SpawnerWorld {
    SpawnerWorld() {
        rock = world.Create("Rock");
        rock->AddComponent<engine::MeshRenderer>();
        // The template is switched off so that it does not itself stand in the scene as a rock.
        rock->SetActive(false);
        holder = world.Create("Field");
        // Away from the origin, so that copies placed in world coordinates instead of around the
        // spawner would show up in the offsets.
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
    // A single cell is centred on the spawner, so the offset is the jitter alone, and its whole
    // length is limited to 20, not each axis.
    EXPECT_LE(glm::length(offsets[0]), 20.0f + 1e-3f);
}

// Two cells 1000.5 units either side of the centre, no jitter: the margin decides.
TEST(MassObjectSpawner, CellsJustBeyondTheRadiusArePulledOntoItWithinTheMarginAndSkippedBeyondIt) {
    struct Case {
        float margin;
        size_t placed;
    };
    // Both cells lie 0.5 past the default radius of 1000. A margin of exactly 0.5 still skips them
    // and 0.51 takes them, so the limit is exclusive.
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
        // Placed copies end up at 1000, not at the 1000.5 of their cells.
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
    // Centres lie at odd multiples of 150 on each axis. In each of the two layers 32 of them are
    // within 1000 units, 64 in all; the bounds leave room for jitter and margin.
    EXPECT_LT(offsets.size(), 80u);
    for (const Vector3& o : offsets) EXPECT_LE(glm::length(o), 1000.0f + 1e-2f);
    for (int i = 0; i < w.holder->transform()->childCount(); ++i) {
        engine::Transform* copy = w.holder->transform()->GetChild(i);
        const float s = copy->localScale().x;
        // The scale is the same on all three axes, so copies are enlarged but not stretched.
        EXPECT_TRUE(s >= 1 && s <= 3 && copy->localScale() == Vector3(s)) << s;
        EXPECT_EQ(copy->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material.get());
    }
}

TEST(MassObjectSpawner, AHandedBackLayoutIsPlacedExactlyAsPlanned) {
    SpawnerWorld w;
    w.spawner->numX = 3;
    w.spawner->numY = 1;
    w.spawner->numZ = 2;
    // With a cutoff this wide no cell is dropped, so the plan holds all 3 x 1 x 2 = 6.
    w.spawner->distanceCutoff = 5000;
    const auto layout = w.spawner->PlanLayout();
    ASSERT_EQ(layout.size(), 6u);
    // The layout has to be handed over before the first frame, when the spawner places its copies;
    // without it a new one would be drawn.
    w.spawner->UseLayout(layout);
    w.world.Frames(1);
    const auto offsets = w.Offsets();
    ASSERT_EQ(offsets.size(), layout.size());
    // Child i is the copy of layout entry i, so the order of the plan is checked too.
    for (size_t i = 0; i < layout.size(); ++i) {
        EXPECT_NEAR(glm::length(offsets[i] - layout[i].offset), 0, 1e-2f);
        EXPECT_FLOAT_EQ(w.holder->transform()->GetChild(static_cast<int>(i))->localScale().x, layout[i].scale);
    }
}

// Every shipped rock has the shape it shows: a ray aimed at its centre stops on its surface, a
// pilot's obstacle sweep meets it, and a ship flown into it does not pass through.
TEST(MassObjectSpawner, TheShippedAsteroidsAreSolidRocks) {
    World world;
    engine::GameObject* holder = world.Create("Field");
    auto* spawner = holder->AddComponent<MassObjectSpawner>();
    spawner->templateObject = engine::Resources::Load("SpaceObjects/Asteroid");
    ASSERT_TRUE(spawner->templateObject);
    // Three cells in a row without jitter put the rocks at x = -600, 0 and 600, far enough apart
    // for each ray to meet just its own.
    spawner->numX = 3, spawner->numY = 1, spawner->numZ = 1;
    spawner->spacingX = 600;
    spawner->minRandomOffset = spawner->maxRandomOffset = 0;
    spawner->minRandomScale = 1, spawner->maxRandomScale = 3;
    world.Frames(2);
    ASSERT_EQ(holder->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Transform* rock = holder->transform()->GetChild(i);
        SCOPED_TRACE(i);
        const float size = 30 * rock->localScale().x;
        const Vector3 from = rock->position() + Vector3(0, 0, -400);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(from, {0, 0, 1}, hit, 800));
        EXPECT_EQ(hit.transform.get(), rock);
        // The ray starts 400 in front of the centre, so the surface must lie between 0.5 and 1.4
        // sizes from it. At scale 1 the size is 30 and the hit falls between 358 and 385.
        EXPECT_GT(hit.distance, 400 - 1.4f * size);
        EXPECT_LT(hit.distance, 400 - 0.5f * size);
        // The sweep passes 0.8 sizes above the centre, 24 units at scale 1, so the rock must also
        // be solid away from its middle.
        EXPECT_FALSE(engine::Physics::SphereCastAll(from + Vector3(0, 0.8f * size, 0), 5, {0, 0, 1}, 800).empty());
    }

    engine::Transform* target = holder->transform()->GetChild(1);
    engine::GameObject* ship = world.Create("Ship");
    ship->transform()->SetPosition(target->position() + Vector3(0, 0, -300));
    // A fighter's hull box, at a boosted fighter's speed.
    ship->AddComponent<engine::BoxCollider>()->size = {4, 1.5f, 8};
    auto* body = ship->AddComponent<engine::Rigidbody>();
    // Without gravity the ship keeps to the straight line through the rock's centre.
    body->useGravity = false;
    world.Frames(1);
    body->SetVelocity({0, 0, 150});
    // At 150 units a second the ship would cover 600 units, twice the distance to the rock's
    // centre, and end up behind it if nothing stopped it.
    world.Advance(4);
    EXPECT_LT(ship->transform()->position().z, target->position().z) << "stopped in front of the rock";
}

}  // namespace
