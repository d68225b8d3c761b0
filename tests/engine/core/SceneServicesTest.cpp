/*
 * Checks objects that belong to a scene: services, made when first asked for and destroyed with
 * their scene, and instances, which components register themselves. The Active lookups go to
 * whichever scene is active, so changing or losing that scene changes their answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "tests/support/World.h"

namespace {

// The destructors below append here while it is set. It points at a test's local vector, so it
// must be cleared before that vector goes.
std::vector<std::string>* goneLog = nullptr;

struct Counter {
    int value = 0;
};

struct Tracked {
    std::string name = "tracked";
    ~Tracked() {
        if (goneLog) goneLog->push_back(name);
    }
};

struct Ordered {
    ~Ordered() {
        if (goneLog) goneLog->push_back("ordered");
    }
};

// Registers on waking and unregisters on destruction, so a destroyed controller is no longer
// found.
class Controller : public engine::Component {
public:
    void Awake() override { engine::RegisterInstance(this); }
    void OnDestroy() override { engine::UnregisterInstance(this); }
};

}  // namespace

TEST(SceneServicesTest, MadeOnFirstUseAndOwnedByTheirScene) {
    World world;
    EXPECT_EQ(world.scene().services().Find<Counter>(), nullptr);
    engine::ActiveService<Counter>()->value = 3;
    EXPECT_EQ(world.scene().services().Get<Counter>().value, 3) << "the world's scene is the active one";

    engine::Scene other("Other");
    EXPECT_EQ(other.services().Get<Counter>().value, 0) << "each scene has its own";
}

TEST(SceneServicesTest, GoNewestFirstWithTheirSceneAfterItsObjects) {
    std::vector<std::string> gone;
    goneLog = &gone;
    {
        // The inner block destroys the world, and its services with it, while the log is still
        // connected.
        World world;
        world.scene().services().Get<Ordered>();
        world.scene().services().Get<Tracked>();
        world.Create("Mission")->AddComponent<Controller>();
        ASSERT_NE(engine::ActiveInstance<Controller>(), nullptr);
        EXPECT_TRUE(gone.empty());
    }
    goneLog = nullptr;
    // Tracked was made after Ordered, so it goes first.
    EXPECT_EQ(gone, (std::vector<std::string>{"tracked", "ordered"}));
}

TEST(SceneServicesTest, InstancesFollowTheActiveScene) {
    World world;
    auto* first = world.Create("Mission")->AddComponent<Controller>();
    EXPECT_EQ(engine::ActiveInstance<Controller>(), first);

    {
        // A local scene: the end of this block destroys it, and lookups go back to the world's
        // scene.
        engine::Scene next("Next");
        engine::Runtime::AddScene(&next);
        engine::Runtime::SetActiveScene(&next);
        EXPECT_EQ(engine::ActiveInstance<Controller>(), nullptr) << "the next scene has none yet";
        auto* second = next.CreateGameObject("Mission")->AddComponent<Controller>();
        EXPECT_EQ(engine::ActiveInstance<Controller>(), second);
    }
    EXPECT_EQ(engine::ActiveInstance<Controller>(), first) << "a destroyed scene is no longer active";

    world.scene().Destroy(first->gameObject());
    world.Frames(1);
    EXPECT_EQ(engine::ActiveInstance<Controller>(), nullptr);
}

TEST(SceneServicesTest, NothingWithoutALiveScene) {
    World world;
    engine::Runtime::Reset();
    // Without a scene to own it, a service is not made on demand; the lookup gives null.
    EXPECT_EQ(engine::ActiveService<Counter>(), nullptr);
    EXPECT_EQ(engine::ActiveInstance<Controller>(), nullptr);
}
