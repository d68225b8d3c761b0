// Records: plain structs inside components, set from data field by field, whose references resolve
// inside their file and move onto a clone.
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Gadget.h"

namespace {

using engine::GameObject;

// Each record here leaves fields out: "hardpoint" gives no label, mode or arc.from, and the second
// list entry is empty. The test can then tell what came from the file from what was there before.
// Paths in a scene file start with the root object's name, so "Ship" is the root and "Ship/Nose"
// its child.
const char* kShip = R"({"objects": [
  {"name": "Ship", "children": [{"name": "Nose"}], "components": [{"type": "Gadget", "fields": {
    "hardpoint": {"slots": 4, "arc": {"to": 0.5}, "mount": "Ship/Nose"},
    "hardpoints": [
      {"label": "left", "mode": "Attack", "ammo": {"resource": "Parts/Shot"},
       "subpoints": [{"label": "left/inner", "mount": "Ship"}, {}]},
      {}
    ],
    "seal": {"code": 42}
  }}]}
]})";

// Paths in a template start below its root, which has no name here: "Barrel" is the child and "."
// the root itself.
const char* kTurret = R"({
  "components": [{"type": "Gadget", "fields": {
    "hardpoint": {"label": "base", "slots": 5, "mount": "Barrel"},
    "hardpoints": [{"label": "a", "slots": 3, "mount": ".", "ammo": {"resource": "Parts/Shot"},
                    "subpoints": [{"mount": "Barrel"}]},
                   {"label": "b"}]
  }}],
  "children": [{"name": "Barrel"}]
})";

class RecordTest : public DataTest {
protected:
    void SetUp() override {
        content.Write("Parts/Shot.json", "{}");
        content.Write("Parts/Turret.json", kTurret);
    }
    // Dereferences the object and the lookup without a check, so the caller must pass an object
    // that has a Gadget.
    static Gadget& GadgetOf(GameObject* go) { return *go->GetComponent<Gadget>(); }
};

}  // namespace

TEST_F(RecordTest, ASceneSetsTheFieldsARecordNamesAndTheComponentKeepsTheRest) {
    content.Write("scenes/Ship.json", kShip);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Ship"));
    EXPECT_TRUE(Errors().empty());
    GameObject* ship = Root("Ship");
    ASSERT_TRUE(ship);
    const Gadget& g = GadgetOf(ship);

    // The file gives no label for this record, and "main" differs from the "hardpoint" that an
    // empty list entry gets below. The value comes from the component, so loading writes into the
    // record already there and does not build a new one.
    EXPECT_EQ(g.hardpoint.label, "main");
    EXPECT_EQ(g.hardpoint.slots, 4);
    EXPECT_EQ(g.hardpoint.mode, Mode::Patrol);
    // The same holds one record deeper: the file names only arc.to, and arc.from keeps its value.
    EXPECT_FLOAT_EQ(g.hardpoint.arc.from, 0.25f);
    EXPECT_FLOAT_EQ(g.hardpoint.arc.to, 0.5f);
    EXPECT_EQ(g.hardpoint.mount.get(), ship->transform()->Find("Nose"));

    ASSERT_EQ(g.hardpoints.size(), 2u);
    const Hardpoint& left = g.hardpoints[0];
    EXPECT_EQ(left.label, "left");
    EXPECT_EQ(left.mode, Mode::Attack);
    // Compares addresses, so the record must hold the very template that Resources hands out, not
    // a copy.
    EXPECT_EQ(left.ammo.get(), engine::Resources::Load("Parts/Shot"));
    ASSERT_EQ(left.subpoints.size(), 2u);
    EXPECT_EQ(left.subpoints[0].label, "left/inner");
    // A reference inside a list inside a list entry is resolved too, here to the root itself.
    EXPECT_EQ(left.subpoints[0].mount.get(), ship->transform());
    EXPECT_EQ(left.subpoints[1].label, "hardpoint");
    // An entry that names nothing is the struct as it makes itself.
    const Hardpoint& plain = g.hardpoints[1];
    EXPECT_EQ(plain.label, "hardpoint");
    EXPECT_EQ(plain.slots, 1);
    EXPECT_FLOAT_EQ(plain.arc.to, 1);
    EXPECT_FALSE(plain.mount);
    EXPECT_TRUE(plain.subpoints.empty());

    EXPECT_EQ(g.seal.Code(), 42);
}

TEST_F(RecordTest, AVariantReplacesAListOfRecordsWholeAndChangesOnlyWhatItNamesInARecord) {
    content.Write("Parts/Variant.json",
                  R"({"extends": "Parts/Turret", "components": [{"type": "Gadget", "fields": {
                        "hardpoint": {"slots": 6}, "hardpoints": [{"label": "c"}]}}]})");
    GameObject* variant = engine::Resources::Load("Parts/Variant");
    ASSERT_TRUE(variant);
    const Gadget& v = GadgetOf(variant);
    // The variant names only slots, which goes from 5 to 6. Label and mount come from the base,
    // but mount must point at the variant's own Barrel.
    EXPECT_EQ(v.hardpoint.label, "base");
    EXPECT_EQ(v.hardpoint.slots, 6);
    EXPECT_EQ(v.hardpoint.mount.get(), variant->transform()->Find("Barrel"));
    // Lists are not merged entry by entry: one entry replaces the base's two, and it starts from
    // the struct's defaults.
    ASSERT_EQ(v.hardpoints.size(), 1u);
    EXPECT_EQ(v.hardpoints[0].label, "c");
    EXPECT_EQ(v.hardpoints[0].slots, 1);  // not the 3 of the base's first entry
    EXPECT_FALSE(v.hardpoints[0].mount);

    // The base still has slots 5 and two hardpoints, so the overrides were applied to a copy.
    const Gadget& base = GadgetOf(engine::Resources::Load("Parts/Turret"));
    EXPECT_EQ(base.hardpoint.slots, 5);
    ASSERT_EQ(base.hardpoints.size(), 2u);
    EXPECT_EQ(base.hardpoints[0].slots, 3);
}

TEST_F(RecordTest, ACloneGetsTheRecordsWithTheirReferencesMovedOntoIt) {
    GameObject* turret = engine::Resources::Load("Parts/Turret");
    ASSERT_TRUE(turret);
    // Set in memory on the loaded template, in its entry "b", since the file never gives this
    // field. It must happen before Instantiate, or the clone would have nothing to copy.
    GadgetOf(turret).hardpoints[1].unregistered = 9;
    GameObject* clone = engine::Instantiate(turret);
    ASSERT_TRUE(clone);
    const Gadget& c = GadgetOf(clone);
    engine::Transform* barrel = clone->transform()->Find("Barrel");
    ASSERT_TRUE(barrel);
    EXPECT_EQ(c.hardpoint.label, "base");
    EXPECT_EQ(c.hardpoint.mount.get(), barrel);
    ASSERT_EQ(c.hardpoints.size(), 2u);
    // The template's "." meant its own root, so in the clone it has to mean the clone's root.
    EXPECT_EQ(c.hardpoints[0].mount.get(), clone->transform());
    ASSERT_EQ(c.hardpoints[0].subpoints.size(), 1u);
    // The move onto the clone must reach references two lists deep, not just those of the outer
    // record.
    EXPECT_EQ(c.hardpoints[0].subpoints[0].mount.get(), barrel);
    // What lies outside the template stays where it was; what data cannot name is copied as it is.
    EXPECT_EQ(c.hardpoints[0].ammo.get(), engine::Resources::Load("Parts/Shot"));
    EXPECT_FLOAT_EQ(c.hardpoints[1].unregistered, 9);
    // Moving references must write to the clone alone; the template keeps pointing at its own
    // Barrel.
    EXPECT_EQ(GadgetOf(turret).hardpoint.mount.get(), turret->transform()->Find("Barrel"));
}
