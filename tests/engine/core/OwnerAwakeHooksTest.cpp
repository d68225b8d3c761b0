// A record type's owner-awake hook sees each field of its type a waking component declares, named
// by class and field, before that component's Awake; records inside lists are not shown.
#include "engine/core/OwnerAwakeHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/RecordType.h"
#include "engine/core/Scene.h"
#include "tests/support/World.h"

namespace {

struct Tag {
    std::string seenAs;
    int value = 0;
};

// The hooked record's owners note what the hook saw and when.
struct Seen {
    std::vector<std::string> fields;
} seen;

void Stamp(Tag& tag, engine::Component&, const std::string& field) {
    tag.seenAs = field;
    seen.fields.push_back(field);
}

class Tagged : public engine::Component {
public:
    Tag first;
    Tag second;
    std::vector<Tag> inList{Tag{}};
    std::string firstAtAwake;
    void Awake() override { firstAtAwake = first.seenAs; }
};

class MoreTagged : public Tagged {
public:
    Tag own;
};

}  // namespace

ENGINE_RECORD(Tag) {
    t.Field("value", &Tag::value);
    t.OnOwnerAwake(&Stamp);
}

ENGINE_COMPONENT(Tagged, engine::Component) {
    t.Field("first", &Tagged::first);
    t.Field("second", &Tagged::second);
    t.Field("inList", &Tagged::inList);
}

ENGINE_COMPONENT(MoreTagged, Tagged) { t.Field("own", &MoreTagged::own); }

TEST(OwnerAwakeHooks, EachDeclaredFieldIsShownBeforeAwakeOwnClassFirst) {
    World world;
    seen.fields.clear();
    auto* tagged = world.Create("A")->AddComponent<MoreTagged>();
    EXPECT_EQ(seen.fields, (std::vector<std::string>{"MoreTagged.own", "Tagged.first", "Tagged.second"}));
    EXPECT_EQ(tagged->firstAtAwake, "Tagged.first") << "before the component's own Awake";
    EXPECT_EQ(tagged->inList[0].seenAs, "") << "a record inside a list is not shown";

    // A component on an inactive object wakes, and is shown, only once the object is switched on.
    seen.fields.clear();
    engine::GameObject* off = world.Create("B");
    off->SetActive(false);
    off->AddComponent<Tagged>();
    EXPECT_TRUE(seen.fields.empty());
    off->SetActive(true);
    EXPECT_EQ(seen.fields.size(), 2u);
}
