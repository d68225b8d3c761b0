// Scene and template files: every kind of field value and reference, read back from the objects.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/math/Math.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Gadget.h"

namespace {

using engine::GameObject;

// Carries a Gadget on its root, so that one resource path can serve both a field that holds the
// object and a field that holds its component.
const char* kGun = R"({
  "tag": "Weapon",
  "layer": 8,
  "components": [{"type": "Gadget", "fields": {"label": "gun", "speed": 900}}],
  "children": [{"name": "Muzzle", "transform": {"position": [0, 0, 2]}}]
})";

// Ship refers to Radar, which comes later in the list, so references can be resolved only once all
// objects exist. The same string "Radar" stands for a component in "partner" and for a transform
// in "waypoints": the type of the field decides.
const char* kEverything = R"({"objects": [
  {
    "name": "Ship", "layer": 3, "tag": "Player",
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [{"type": "Gadget", "fields": {
      "count": -7, "small": 255, "speed": 0.25, "precise": 1e300, "armed": true, "label": "ship",
      "size": [3, 4], "offset": [1, -2, 3.5], "tilt": [90, 0, 0], "tint": "#ff800040",
      "mode": "Attack", "weights": [0.5, 1, 2], "modes": ["Patrol", 0], "grid": [[1], [2, 3]],
      "target": "Ship/Pivot", "pivot": "Ship/Pivot/Tip", "partner": "Radar",
      "waypoints": ["Ship/Pivot", "Radar", null],
      "projectile": {"resource": "Parts/Gun"}, "spare": {"resource": "Parts/Gun"},
      "note": {"resource": "Notes/Hello"}
    }}],
    "children": [
      {"name": "Pivot", "active": false, "transform": {"position": [0, 1, 0]},
       "children": [{"name": "Tip"}]}
    ]
  },
  {"name": "Radar", "components": [
    {"type": "TurboGadget", "enabled": false, "fields": {"tint": [0, 1, 0], "label": "radar", "boost": 4}}
  ]}
]})";

// Compares each axis within 1e-5, because a rotation by 90 degrees computed in floats does not
// land exactly on 0 and 1.
bool Near(engine::Vector3 a, engine::Vector3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

}  // namespace

TEST_F(DataTest, ASceneFileSetsEveryKindOfFieldAndReference) {
    content.Write("Parts/Gun.json", kGun);
    // The file has an extension but the scene's "Notes/Hello" does not; resource paths leave it
    // out.
    content.Write("Notes/Hello.txt", "hello");
    content.Write("scenes/Everything.json", kEverything);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Everything"));
    EXPECT_TRUE(Errors().empty());

    GameObject* ship = Root("Ship");
    GameObject* radar = Root("Radar");
    ASSERT_TRUE(ship && radar);
    EXPECT_EQ(ship->layer(), 3);
    EXPECT_EQ(ship->tag(), "Player");
    EXPECT_TRUE(Near(ship->transform()->localPosition(), {1, 2, 3}));
    // A yaw of 90 degrees turns forward from (0, 0, 1) to (1, 0, 0), which fixes both the unit of
    // the angles and their direction.
    EXPECT_TRUE(Near(ship->transform()->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(ship->transform()->localScale(), {2, 2, 2}));
    // Pivot is inactive, so this also needs Find to return inactive children.
    GameObject* pivot = ship->transform()->Find("Pivot")->gameObject();
    EXPECT_FALSE(pivot->activeSelf());

    auto* g = ship->GetComponent<Gadget>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->count, -7);
    EXPECT_EQ(g->small, 255);
    EXPECT_FLOAT_EQ(g->speed, 0.25f);
    EXPECT_DOUBLE_EQ(g->precise, 1e300);
    EXPECT_TRUE(g->armed);
    EXPECT_EQ(g->label, "ship");
    EXPECT_EQ(g->size, engine::Vector2(3, 4));
    EXPECT_EQ(g->offset, engine::Vector3(1, -2, 3.5f));
    EXPECT_TRUE(Near(engine::Rotate(g->tilt, {0, 0, 1}), {0, -1, 0}));  // +90 about x turns forward down
    // "#ff800040" is read as two hex digits each for red, green, blue and alpha: ff is 255/255, 80
    // is 128/255, 00 is 0 and 40 is 64/255.
    EXPECT_FLOAT_EQ(g->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(g->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(g->tint.b, 0.0f);
    EXPECT_FLOAT_EQ(g->tint.a, 64 / 255.0f);
    EXPECT_EQ(g->mode, Mode::Attack);
    EXPECT_EQ(g->weights, (std::vector<float>{0.5f, 1, 2}));
    // The list mixes a name and a number, and the number 0 comes out as Idle.
    EXPECT_EQ(g->modes, (std::vector<Mode>{Mode::Patrol, Mode::Idle}));
    EXPECT_EQ(g->grid, (std::vector<std::vector<int>>{{1}, {2, 3}}));

    // "Ship/Pivot" gives the object here and its transform in waypoints[0] below.
    EXPECT_EQ(g->target.get(), pivot);
    EXPECT_EQ(g->pivot.get(), pivot->transform()->Find("Tip"));
    auto* turbo = radar->GetComponent<TurboGadget>();
    ASSERT_TRUE(turbo);
    // Radar has a TurboGadget and no plain Gadget, so a partner reference also accepts the derived
    // type.
    EXPECT_EQ(g->partner.get(), turbo);
    // The null entry keeps its place as an empty reference. Dropping it would leave two waypoints
    // and shift any that followed.
    ASSERT_EQ(g->waypoints.size(), 3u);
    EXPECT_EQ(g->waypoints[0].get(), pivot->transform());
    EXPECT_EQ(g->waypoints[1].get(), radar->transform());
    EXPECT_FALSE(g->waypoints[2]);

    GameObject* gun = engine::Resources::Load("Parts/Gun");
    ASSERT_TRUE(gun);
    // Both fields point into the one loaded template: projectile at its root object, spare at the
    // Gadget on that root. Nothing has been instantiated.
    EXPECT_EQ(g->projectile.get(), gun);
    EXPECT_EQ(g->spare.get(), gun->GetComponent<Gadget>());
    ASSERT_TRUE(g->note);
    EXPECT_EQ(g->note->text, "hello");

    EXPECT_FALSE(turbo->enabled());
    // A colour given as three numbers gets an alpha of 1.
    EXPECT_EQ(turbo->tint, engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(turbo->boost, 4);
    EXPECT_EQ(turbo->count, 1);  // untouched fields keep the component's defaults
}

TEST_F(DataTest, ATemplateNamesItsOwnRootAndChildrenAndStaysDormant) {
    content.Write("Parts/Gun.json", kGun);
    // The file gives no name, so the object takes the last part of its path, "Fighter". Its paths
    // start below the root, and "Body" again means a Gadget for "partner" but a transform in
    // "waypoints".
    content.Write("SpaceObjects/Fighter.json", R"({
      "transform": {"position": [5, 0, 0]},
      "components": [{"type": "Gadget", "fields": {
        "target": ".", "pivot": "Body/Barrel", "partner": "Body", "waypoints": [".", "Body"],
        "projectile": {"resource": "Parts/Gun"}, "modes": [5, "Idle"], "tint": [0.5, 0.5, 0.5, 0.25],
        "onFire": [{"object": "Body", "component": "Gadget", "method": "Count", "argument": 2}]
      }}],
      "children": [{"name": "Body", "components": [{"type": "Gadget", "fields": {"label": "body"}}],
                    "children": [{"name": "Barrel"}]}]
    })");
    GameObject* fighter = engine::Resources::Load("SpaceObjects/Fighter");
    ASSERT_TRUE(fighter);
    EXPECT_EQ(fighter->name(), "Fighter");
    // The template lives in a dormant scene, which is why its components do not wake although they
    // can be read like live ones.
    EXPECT_TRUE(fighter->scene()->dormant());
    auto* g = fighter->GetComponent<Gadget>();
    GameObject* body = fighter->transform()->Find("Body")->gameObject();
    EXPECT_EQ(g->target.get(), fighter);
    EXPECT_EQ(g->pivot.get(), body->transform()->Find("Barrel"));
    EXPECT_EQ(g->partner.get(), body->GetComponent<Gadget>());
    ASSERT_EQ(g->waypoints.size(), 2u);
    EXPECT_EQ(g->waypoints[0].get(), fighter->transform());
    EXPECT_EQ(g->projectile.get(), engine::Resources::Load("Parts/Gun"));
    // Here the number 5 stands for Attack, so a number is taken as the enum's value and not as a
    // position in a list of names.
    EXPECT_EQ(g->modes, (std::vector<Mode>{Mode::Attack, Mode::Idle}));
    EXPECT_EQ(g->tint, engine::Color(0.5f, 0.5f, 0.5f, 0.25f));
    // Readable without a copy, and nothing in it has woken.
    EXPECT_TRUE(g->journal.empty());
    EXPECT_TRUE(body->GetComponent<Gadget>()->journal.empty());
    // Running frames must not wake the template either; a journal entry here would mean that it
    // took part in the running world.
    world.Frames(3);
    EXPECT_TRUE(g->journal.empty());
    EXPECT_EQ(engine::Resources::Load("SpaceObjects/Fighter"), fighter);  // loaded once
    // Asking for a component type returns that component of the same loaded template, so the two
    // forms of Load agree.
    EXPECT_EQ(engine::Resources::Load<Gadget>("SpaceObjects/Fighter"), g);
}
