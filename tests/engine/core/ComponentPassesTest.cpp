/*
 * Checks which frame passes PassesOf assigns to a component class, as a bit mask worked out from
 * the type, and that a world really runs a hook found that way. The small classes below each stand
 * for one way of declaring a hook, or none.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentPasses.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/World.h"

using engine::FramePass;
using engine::PassBit;

namespace {

class Idle : public engine::Component {};

class Starter : public engine::Component {
public:
    void Start() override {}
};

class HiddenUpdate : public engine::Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

// Not an override, but it hides the base hook's name. It is still counted for LateUpdate: a
// needless visit costs little, whereas a missed one would lose a hook.
class Overloaded : public engine::Component {
public:
    void LateUpdate(int) {}
};

class ProbeChild : public Probe {};

constexpr unsigned kStart = PassBit(FramePass::Start);
constexpr unsigned kFrame =
    PassBit(FramePass::FixedUpdate) | PassBit(FramePass::Update) | PassBit(FramePass::LateUpdate);

}  // namespace

TEST(ComponentPasses, AClassIsVisitedByEveryPassItMayOverrideAndNoOther) {
    struct Case {
        const char* name;
        unsigned passes;
        unsigned expected;
    };
    // Classes with a frame hook get the Start pass too, even where they declare no Start.
    const Case cases[] = {
        {"no hook", engine::PassesOf<Idle>(), 0},
        {"only Start", engine::PassesOf<Starter>(), kStart},
        {"a private override", engine::PassesOf<HiddenUpdate>(), kStart | PassBit(FramePass::Update)},
        {"an overload hiding the hook", engine::PassesOf<Overloaded>(), kStart | PassBit(FramePass::LateUpdate)},
        {"hooks declared by a base", engine::PassesOf<ProbeChild>(), kStart | kFrame},
        {"the transform", engine::PassesOf<engine::Transform>(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.passes, c.expected) << c.name;
}

TEST(ComponentPasses, APrivateOverrideStillRunsEachFrame) {
    World w;
    auto* go = w.Create("A");
    auto* hidden = go->AddComponent<HiddenUpdate>();
    go->AddComponent<Idle>();
    w.Frames(3);
    EXPECT_EQ(hidden->updates, 3);
}
