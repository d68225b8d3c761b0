// A template that extends another: a copy of the base with its own overrides, so variants need
// not repeat what they share.
#include <gtest/gtest.h>

#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Gadget.h"

namespace {

using engine::GameObject;

// Both the partner and the listener point from the root to Cockpit, so a copy whose references
// still led to the base would be noticed.
const char* kBase = R"({
  "tag": "Enemy",
  "components": [{"type": "Gadget", "fields": {"label": "base", "speed": 10, "partner": "Cockpit",
                   "onFire": [{"object": "Cockpit", "component": "Gadget", "method": "Ping"}]}}],
  "children": [
    {"name": "Cockpit", "components": [{"type": "Gadget", "fields": {"label": "cockpit", "count": 1}}]},
    {"name": "Engine", "transform": {"position": [0, 0, -2]}}
  ]
})";

class TemplateExtendsTest : public DataTest {
protected:
    void SetUp() override { content.Write("SpaceObjects/Fighter.json", kBase); }
    // The path starts below root and does not include its name. A path that is not found gives
    // null.
    static Gadget* GadgetAt(GameObject* root, const char* path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Gadget>() : nullptr;
    }
};

}  // namespace

TEST_F(TemplateExtendsTest, VariantsOverrideFieldsOfTheBaseAndLeaveItAlone) {
    // Fighter0 to Fighter2 get the speeds 20 to 22 and the counts 0 to 2. The count 0 matters: it
    // must replace the base's 1 and not be taken as "not given".
    for (int k = 0; k < 3; ++k)
        content.Write("SpaceObjects/Fighter" + std::to_string(k) + ".json", R"({
          "extends": "SpaceObjects/Fighter",
          "components": [{"type": "Gadget", "fields": {"speed": )" + std::to_string(20 + k) + R"(}}],
          "children": [{"name": "Cockpit", "components": [{"type": "Gadget", "fields": {"count": )" +
                                                               std::to_string(k) + "}}]}]}");
    // Loaded before the variants and kept, so that the checks at the end would show any change a
    // variant made to the shared base.
    GameObject* base = engine::Resources::Load("SpaceObjects/Fighter");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        GameObject* variant = engine::Resources::Load("SpaceObjects/Fighter" + std::to_string(k));
        ASSERT_TRUE(variant);
        // The tag comes from the base but the name does not: it is taken from the variant's own
        // path.
        EXPECT_EQ(variant->name(), "Fighter" + std::to_string(k));
        EXPECT_EQ(variant->tag(), "Enemy");
        ASSERT_EQ(variant->GetComponents<Gadget>().size(), 1u);  // overridden, not added
        auto* g = variant->GetComponent<Gadget>();
        EXPECT_FLOAT_EQ(g->speed, 20.0f + k);
        EXPECT_EQ(g->label, "base");
        // The variant's Cockpit entry is matched to the base's child by name, so there are still
        // two children and not three.
        EXPECT_EQ(variant->transform()->childCount(), 2);
        EXPECT_EQ(GadgetAt(variant, "Cockpit")->count, k);
        EXPECT_EQ(GadgetAt(variant, "Cockpit")->label, "cockpit");
        // The base's references and listeners now belong to the variant's own objects.
        EXPECT_EQ(g->partner.get(), GadgetAt(variant, "Cockpit"));
        // Each variant's Cockpit must hold exactly one "Ping". If the variants shared a listener
        // target, the entries would pile up in one journal.
        g->onFire.Invoke();
        EXPECT_EQ(GadgetAt(variant, "Cockpit")->journal, (std::vector<std::string>{"Ping"}));
    }
    EXPECT_FLOAT_EQ(base->GetComponent<Gadget>()->speed, 10);
    EXPECT_EQ(GadgetAt(base, "Cockpit")->count, 1);
    EXPECT_TRUE(GadgetAt(base, "Cockpit")->journal.empty());
}

TEST_F(TemplateExtendsTest, AVariantAddsComponentsAndChildrenAndNamesTheBasesObjects) {
    // The first Gadget entry changes the base's component; the second finds none left to match and
    // is added. "Engine" is matched by name and gains a child, while "Turret" is new. The target
    // "Engine/Flame" is created further down in the file, so it can be resolved only after the
    // children are built.
    content.Write("SpaceObjects/Heavy.json", R"({
      "extends": "SpaceObjects/Fighter",
      "name": "HeavyFighter",
      "components": [{"type": "Gadget", "fields": {"target": "Engine/Flame"}}, {"type": "Gadget", "fields": {"label": "extra"}}],
      "children": [
        {"name": "Engine", "children": [{"name": "Flame"}]},
        {"name": "Turret", "components": [{"type": "Gadget", "fields": {"partner": "Cockpit"}}]}
      ]
    })");
    GameObject* heavy = engine::Resources::Load("SpaceObjects/Heavy");
    ASSERT_TRUE(heavy);
    // A name in the file wins over the one taken from its path, which would be "Heavy".
    EXPECT_EQ(heavy->name(), "HeavyFighter");
    auto gadgets = heavy->GetComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    EXPECT_EQ(gadgets[1]->label, "extra");
    EXPECT_EQ(gadgets[0]->target.get(), heavy->transform()->Find("Engine/Flame")->gameObject());
    // The entry for Engine gives no transform, so the position from the base stays.
    EXPECT_EQ(heavy->transform()->Find("Engine")->localPosition(), engine::Vector3(0, 0, -2));
    // The path is looked up from the template's root and not from Turret, and it finds a child
    // that only the base's file declares.
    EXPECT_EQ(GadgetAt(heavy, "Turret")->partner.get(), GadgetAt(heavy, "Cockpit"));
    EXPECT_EQ(heavy->transform()->childCount(), 3);
}

TEST_F(TemplateExtendsTest, ChainsOfExtendsAndSceneObjectsThatExtend) {
    // TopAce extends Ace, which extends Fighter. Each step changes one field, so the end of the
    // chain has the label from Ace and the speed from TopAce.
    content.Write("SpaceObjects/Ace.json", R"({"extends": "SpaceObjects/Fighter",
      "components": [{"type": "Gadget", "fields": {"label": "ace"}}]})");
    content.Write("SpaceObjects/TopAce.json", R"({"extends": "SpaceObjects/Ace",
      "components": [{"type": "Gadget", "fields": {"speed": 99}}]})");
    // The first object has no name and takes "TopAce" from the path it extends. The second one's
    // Cockpit then refers to it by that name, across two objects of the scene.
    content.Write("scenes/Hangar.json", R"({"objects": [
      {"extends": "SpaceObjects/TopAce", "transform": {"position": [0, 5, 0]}},
      {"name": "Wingman", "extends": "SpaceObjects/Ace",
       "children": [{"name": "Cockpit", "components": [{"type": "Gadget", "fields": {"partner": "TopAce"}}]}]}
    ]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Hangar"));
    GameObject* top = Root("TopAce");
    GameObject* wingman = Root("Wingman");
    ASSERT_TRUE(top && wingman);
    EXPECT_EQ(top->GetComponent<Gadget>()->label, "ace");
    EXPECT_FLOAT_EQ(top->GetComponent<Gadget>()->speed, 99);
    EXPECT_EQ(top->transform()->position(), engine::Vector3(0, 5, 0));
    EXPECT_EQ(GadgetAt(wingman, "Cockpit")->partner.get(), top->GetComponent<Gadget>());
    // Wingman extends Ace and not TopAce, so it keeps Fighter's speed of 10; the 99 must not reach
    // back down the chain.
    EXPECT_FLOAT_EQ(wingman->GetComponent<Gadget>()->speed, 10);
    // A live copy: it woke, the templates did not.
    EXPECT_EQ(top->GetComponent<Gadget>()->journal.front(), "Awake partner=cockpit");
    EXPECT_TRUE(engine::Resources::Load("SpaceObjects/TopAce")->GetComponent<Gadget>()->journal.empty());
}

TEST_F(TemplateExtendsTest, AnEntryOfABaseTypeTunesTheTemplatesDerivedComponentUnlessOneOfItsOwnTypeIsThere) {
    // The listener asks for a "Gadget" on an object that has only a TurboGadget, so listeners also
    // accept a derived type.
    content.Write("SpaceObjects/Turbo.json", R"({
      "components": [{"type": "TurboGadget", "fields": {"label": "turbo", "boost": 4,
                       "onFire": [{"object": ".", "component": "Gadget", "method": "Ping"}]}}]})");
    content.Write("SpaceObjects/TurboVariant.json", R"({"extends": "SpaceObjects/Turbo",
      "components": [{"type": "Gadget", "fields": {"speed": 30}}]})");
    content.Write("SpaceObjects/Pair.json", R"({
      "components": [{"type": "TurboGadget", "fields": {"label": "turbo"}}, {"type": "Gadget", "fields": {"label": "plain"}}]})");
    // Two entries of the base type meet one derived and one plain component, so the result depends
    // on which of them each entry takes.
    content.Write("SpaceObjects/PairVariant.json", R"({"extends": "SpaceObjects/Pair",
      "components": [{"type": "Gadget", "fields": {"speed": 30}}, {"type": "Gadget", "fields": {"speed": 40}}]})");

    GameObject* variant = engine::Resources::Load("SpaceObjects/TurboVariant");
    ASSERT_TRUE(variant);
    ASSERT_EQ(variant->GetComponents<Gadget>().size(), 1u) << "tuned, not joined by a second gadget";
    auto* turbo = variant->GetComponent<TurboGadget>();
    ASSERT_TRUE(turbo);
    // The entry typed Gadget sets a field that TurboGadget inherits; boost and label, which it
    // does not name, stay as they were.
    EXPECT_FLOAT_EQ(turbo->speed, 30);
    EXPECT_FLOAT_EQ(turbo->boost, 4);
    EXPECT_EQ(turbo->label, "turbo");
    turbo->onFire.Invoke();
    EXPECT_EQ(turbo->journal, (std::vector<std::string>{"Ping"})) << "its base's listener came along";

    // The plain one is taken first; the next entry falls to the derived one.
    GameObject* pair = engine::Resources::Load("SpaceObjects/PairVariant");
    ASSERT_TRUE(pair);
    auto gadgets = pair->GetComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    // The components keep the template's order, with turbo first. The entry with speed 30 took the
    // exact match at index 1, and the one with 40 got what was left at index 0. Matching by order
    // alone would swap the two speeds.
    EXPECT_EQ(gadgets[0]->label, "turbo");
    EXPECT_FLOAT_EQ(gadgets[0]->speed, 40);
    EXPECT_EQ(gadgets[1]->label, "plain");
    EXPECT_FLOAT_EQ(gadgets[1]->speed, 30);
}
