// Instantiate: a complete copy of a template in the scene, wired to itself.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Math.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Gadget.h"

namespace {

using engine::GameObject;

// Paths start at the template's root, so "." means the root even in the fields of Body. The
// position (9, 9, 9) differs from those the tests ask for, which makes it visible whether a clone
// kept the template's placement or took the given one. Barrel starts inactive so that a late wake
// can be tested.
const char* kFighter = R"({
  "transform": {"position": [9, 9, 9]},
  "components": [{"type": "Gadget", "fields": {
    "label": "fighter", "speed": 40, "weights": [1, 2],
    "target": ".", "pivot": "Body/Barrel", "partner": "Body", "waypoints": ["Body", "Body/Barrel"],
    "projectile": {"resource": "Parts/Shot"},
    "onFire": [{"object": "Body", "component": "Gadget", "method": "Count", "argument": 3}]
  }}],
  "children": [
    {"name": "Body", "transform": {"position": [0, 0, 1]},
     "components": [{"type": "Gadget", "fields": {"label": "body", "partner": "."}}],
     "children": [{"name": "Barrel", "active": false, "components": [{"type": "Gadget"}]}]}
  ]
})";

// Compares each component within 0.00001, since positions worked out through parents and rotations
// carry rounding errors.
bool Near(engine::Vector3 a, engine::Vector3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

class InstantiateTest : public DataTest {
protected:
    // The shot is written before the fighter is loaded, because the fighter's projectile refers to
    // it. The fighter itself is only a template: it is loaded as a resource and is not placed in
    // the scene.
    void SetUp() override {
        content.Write("Parts/Shot.json", "{}");
        content.Write("SpaceObjects/Fighter.json", kFighter);
        fighter = engine::Resources::Load("SpaceObjects/Fighter");
        ASSERT_TRUE(fighter);
    }
    GameObject* fighter = nullptr;
};

}  // namespace

TEST_F(InstantiateTest, CopiesFieldsAndMovesInnerReferencesOntoTheClone) {
    GameObject* clone = engine::Instantiate(fighter, {1, 2, 3}, engine::QuaternionIdentity);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->scene(), &world.scene());
    // kFighter gives its root no name; this one is the last part of the resource path.
    EXPECT_EQ(clone->name(), "Fighter");
    auto* g = clone->GetComponent<Gadget>();
    GameObject* body = clone->transform()->Find("Body")->gameObject();
    EXPECT_EQ(g->label, "fighter");
    EXPECT_FLOAT_EQ(g->speed, 40);
    EXPECT_EQ(g->weights, (std::vector<float>{1, 2}));
    // The template's "." meant the template itself, so a plain copy of the reference would still
    // point at fighter.
    EXPECT_EQ(g->target.get(), clone);
    EXPECT_EQ(g->pivot.get(), body->transform()->Find("Barrel"));
    EXPECT_EQ(g->partner.get(), body->GetComponent<Gadget>());
    ASSERT_EQ(g->waypoints.size(), 2u);
    EXPECT_EQ(g->waypoints[0].get(), body->transform());
    EXPECT_EQ(g->waypoints[1].get(), body->transform()->Find("Barrel"));
    EXPECT_EQ(body->GetComponent<Gadget>()->partner.get(), g);  // "." is the template's root
    // What lies outside the template stays where it was.
    EXPECT_EQ(g->projectile.get(), engine::Resources::Load("Parts/Shot"));
    EXPECT_FALSE(body->transform()->Find("Barrel")->gameObject()->activeSelf());
    EXPECT_TRUE(Near(clone->transform()->position(), {1, 2, 3}));
    // Body keeps its local (0, 0, 1), which under an unrotated root at (1, 2, 3) gives (1, 2, 4).
    EXPECT_TRUE(Near(body->transform()->position(), {1, 2, 4}));
}

TEST_F(InstantiateTest, WakesTheCloneOnlyOnceItIsComplete) {
    GameObject* clone = engine::Instantiate(fighter, engine::Vector3Zero, engine::QuaternionIdentity);
    auto* g = clone->GetComponent<Gadget>();
    auto* body = clone->transform()->Find("Body")->gameObject()->GetComponent<Gadget>();
    // Awake of the root already sees the body's values; OnEnable comes after every Awake.
    EXPECT_EQ(g->journal, (std::vector<std::string>{"Awake partner=body", "OnEnable"}));
    // The two gadgets are each other's partner. Whichever wakes first, both must find the other's
    // label filled in, so waking has to wait until all fields and references are set.
    EXPECT_EQ(body->journal, (std::vector<std::string>{"Awake partner=fighter", "OnEnable"}));
    auto* barrel = clone->transform()->Find("Body/Barrel")->gameObject()->GetComponent<Gadget>();
    EXPECT_TRUE(barrel->journal.empty());  // inactive: wakes when activated
    barrel->gameObject()->SetActive(true);
    // The data gives Barrel no partner, hence "none". Activation runs the same two hooks, in the
    // same order, as for the other gadgets.
    EXPECT_EQ(barrel->journal, (std::vector<std::string>{"Awake partner=none", "OnEnable"}));
    // Neither loading nor cloning runs the hooks of the template.
    EXPECT_TRUE(fighter->GetComponent<Gadget>()->journal.empty());
}

TEST_F(InstantiateTest, WiresDataListenersOnTheCloneNotTheTemplate) {
    GameObject* clone = engine::Instantiate(fighter, engine::Vector3Zero, engine::QuaternionIdentity);
    auto* body = clone->transform()->Find("Body")->gameObject()->GetComponent<Gadget>();
    // Removes the entries from waking, so that only the listener's call is left to compare.
    body->journal.clear();
    clone->GetComponent<Gadget>()->onFire.Invoke();
    EXPECT_EQ(body->journal, (std::vector<std::string>{"Count 3"}));
    // A listener still bound to the template's Body would have written its "Count 3" here.
    EXPECT_TRUE(fighter->transform()->Find("Body")->gameObject()->GetComponent<Gadget>()->journal.empty());
}

// A clone reads the template's values at the time of the call, so speeds of 55 and then 40 give
// two different clones. Afterwards they are independent: a new label on the first clone does not
// reach the template.
TEST_F(InstantiateTest, CopiesTheTemplateAsItIsNow) {
    fighter->GetComponent<Gadget>()->speed = 55;
    auto* first = engine::Instantiate(fighter);
    fighter->GetComponent<Gadget>()->speed = 40;
    auto* second = engine::Instantiate(fighter);
    EXPECT_FLOAT_EQ(first->GetComponent<Gadget>()->speed, 55);
    EXPECT_FLOAT_EQ(second->GetComponent<Gadget>()->speed, 40);
    first->GetComponent<Gadget>()->label = "changed";
    EXPECT_EQ(fighter->GetComponent<Gadget>()->label, "fighter");
    EXPECT_TRUE(Near(first->transform()->position(), {9, 9, 9}));  // the template's own placement
}

// The holder is moved and turned by 90 degrees so that local and world placement cannot be
// mistaken for each other.
TEST_F(InstantiateTest, PlacesTheCloneUnderAParent) {
    GameObject* holder = world.Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    holder->transform()->SetRotation(engine::Euler(0, 90, 0));
    GameObject* kept = engine::Instantiate(fighter, holder->transform());
    EXPECT_EQ(kept->transform()->parent(), holder->transform());
    // Without a position, the template's own (9, 9, 9) is kept as the local position under the
    // parent.
    EXPECT_TRUE(Near(kept->transform()->localPosition(), {9, 9, 9}));
    GameObject* placed = engine::Instantiate(fighter, {0, 5, 0}, engine::QuaternionIdentity, holder->transform());
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
    // A given position and rotation are in world space, even with a parent. The clone stands at
    // (0, 5, 0) although the holder is at (10, 0, 0), and it faces along z in spite of the
    // holder's turn.
    EXPECT_TRUE(Near(placed->transform()->position(), {0, 5, 0}));
    EXPECT_TRUE(Near(placed->transform()->forward(), {0, 0, 1}));
}

TEST_F(InstantiateTest, GivesTheCloneOfAComponent) {
    auto* bodyGadget = fighter->transform()->Find("Body")->gameObject()->GetComponent<Gadget>();
    // Passing a component clones the object it sits on and returns the matching component of the
    // copy.
    Gadget* copy = engine::Instantiate(bodyGadget, engine::Vector3Zero, engine::QuaternionIdentity);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, bodyGadget);
    EXPECT_EQ(copy->label, "body");
    // Its partner, the template's root, lies outside what was copied: it is kept.
    EXPECT_EQ(copy->partner.get(), fighter->GetComponent<Gadget>());
    // Body has a parent in the template, but its clone becomes a root object because no parent was
    // given.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
}

// The source may itself be a clone in the scene. The count of 12, set after it was made, is
// carried over, and its reference to itself moves on to the new copy.
TEST_F(InstantiateTest, CopiesALiveObjectToo) {
    GameObject* live = engine::Instantiate(fighter);
    live->GetComponent<Gadget>()->count = 12;
    GameObject* copy = engine::Instantiate(live);
    EXPECT_EQ(copy->GetComponent<Gadget>()->count, 12);
    EXPECT_EQ(copy->GetComponent<Gadget>()->target.get(), copy);
    auto* body = copy->transform()->Find("Body")->gameObject()->GetComponent<Gadget>();
    body->journal.clear();
    copy->GetComponent<Gadget>()->onFire.Invoke();
    // A single entry shows that the listener was wired once to the copy's own Body, not a second
    // time through the object it was copied from.
    EXPECT_EQ(body->journal, (std::vector<std::string>{"Count 3"}));
}

TEST_F(InstantiateTest, RefusesNothing) {
    // The cast gives the null pointer a type, so that the overload for game objects is chosen. The
    // result is null and one message is logged.
    EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(engine::Log::CapturedTexts(), (std::vector<std::string>{"Instantiate was given no object to clone"}));
}
