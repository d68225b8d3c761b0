/*
 * Exercises the pool manager from the first request for a template to the reuse of its instances,
 * and the plain spawning used when no manager exists. Templates live in a scene of their own,
 * while the manager, its pools and the instances live in world. A request creates or finds a pool,
 * the pool hands out an inactive instance or makes one, and switching an instance off frees it
 * again. Frames matter: a pool fills up and destroyed objects go away when world runs one.
 */
#include "game/pooling/PoolManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/pooling/ObjectPool.h"
#include "game/pooling/PooledSpawn.h"
#include "tests/support/World.h"

namespace {

using Ostra::Pooling::ObjectPool;
using Ostra::Pooling::PoolManager;
using engine::Vector3;

// Where an instance believed it was when it was switched on.
class EnablePlace : public engine::Component {
public:
    // Keeps the position at the moment of switching on, which shows whether an instance was placed
    // before or after it woke.
    void OnEnable() override { seenAt = transform()->position(); }
    Vector3 seenAt{0};
};

}  // namespace

// The registration stands at global scope, so the unnamed namespace is closed before it and opened
// again after it.
ENGINE_COMPONENT(EnablePlace, engine::Component) {}

namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() : templates("Templates", true) {}

    engine::GameObject* Template(const std::string& name) {
        engine::GameObject* t = templates.CreateGameObject(name);
        t->AddComponent<EnablePlace>();
        return t;
    }

    engine::GameObject* Get(engine::GameObject* t, Vector3 at = Vector3(0)) {
        return Manager()->Get(t, at, engine::QuaternionIdentity);
    }

    // Created on first use so that a test can put pools into the scene beforehand, or do without a
    // manager by calling neither this nor Get.
    PoolManager* Manager() {
        if (!manager) manager = world.Create("Pools")->AddComponent<PoolManager>();
        return manager;
    }

    World world;
    engine::Scene templates;
    // Null until Manager() or Get() has run; tests that read it directly call one of them first.
    PoolManager* manager = nullptr;
};

TEST_F(PoolManagerTest, AFirstRequestMakesAPoolUnderTheManagerThatFillsUpWhenItStarts) {
    engine::GameObject* bolt = Template("Bolt");
    Manager();
    engine::GameObject* first = Get(bolt, {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    // Equality with the requested place proves the instance was moved first and enabled second;
    // the other order would have recorded a different position.
    EXPECT_EQ(first->GetComponent<EnablePlace>()->seenAt, Vector3(1, 2, 3));

    ASSERT_EQ(manager->ObjectPools().size(), 1u);
    ObjectPool* pool = manager->ObjectPools()[0].get();
    EXPECT_EQ(pool->gameObject()->name(), "BoltPool");
    EXPECT_EQ(pool->transform()->parent(), manager->transform());
    EXPECT_EQ(pool->ObjectList().size(), 1u);

    world.Frames(1);
    ASSERT_EQ(pool->ObjectList().size(), 4u);
    // Entry 0 is the instance already handed out, so the check starts at 1: the three spares made
    // by the first frame must be off.
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(pool->ObjectList()[i].CachedObject()->activeSelf());
}

TEST_F(PoolManagerTest, InstancesInUseAreNeverHandedOutTwiceAndFreedOnesComeBack) {
    engine::GameObject* bolt = Template("Bolt");
    engine::GameObject* a = Get(bolt);
    engine::GameObject* b = Get(bolt);
    EXPECT_NE(a, b);
    // Switching off is all it takes to give an instance back. No frame has run, so the pool has no
    // spares yet and the next request must return this one, moved to the new place.
    a->SetActive(false);
    EXPECT_EQ(Get(bolt, {0, 0, 9}), a);
    EXPECT_EQ(a->transform()->position(), Vector3(0, 0, 9));
}

TEST_F(PoolManagerTest, TemplatesSharingANameShareTheFirstPoolAndAPoolKeepsItsOwnTemplate) {
    // Two different objects with one name: the second request adds no pool.
    engine::GameObject* one = Template("Spark");
    engine::GameObject* other = Template("Spark");
    Get(one);
    Get(other);
    EXPECT_EQ(manager->ObjectPools().size(), 1u);
    // Asked for directly, a pool answers only for its very template.
    EXPECT_NE(manager->GetObjectPool(other), manager->ObjectPools()[0].get());
}

TEST_F(PoolManagerTest, ASecondManagerDestroysItsOwnObject) {
    Manager();
    // A Ref turns false when its object is destroyed, so it can still be tested after the frame,
    // which a raw pointer could not.
    engine::Ref<engine::GameObject> second = world.Create("MorePools");
    second->AddComponent<PoolManager>();
    world.Frames(1);
    EXPECT_EQ(PoolManager::Instance(), manager);
    EXPECT_FALSE(second);
}

TEST_F(PoolManagerTest, PoolsPlacedInTheSceneByHandServeTheirTemplate) {
    engine::GameObject* bolt = Template("Bolt");
    // Placed before the manager exists, so the count of 1 below shows that the manager takes up
    // pools it finds, without any request.
    auto* placed = world.Create("BoltPool")->AddComponent<ObjectPool>();
    placed->SetTemplate(bolt);
    EXPECT_EQ(Manager()->ObjectPools().size(), 1u);
    engine::GameObject* got = Get(bolt);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->transform()->parent(), placed->transform());
}

TEST_F(PoolManagerTest, AResourceNameWithoutATemplateGivesNoneAndSaysSo) {
    EXPECT_EQ(Manager()->Get("SpaceObjects/NoSuchThing", Vector3(0), engine::QuaternionIdentity), nullptr);
    EXPECT_TRUE(world.Logged("No template SpaceObjects/NoSuchThing in the resources: cannot create a pool for it."));
    EXPECT_TRUE(manager->ObjectPools().empty());
}

TEST_F(PoolManagerTest, AnInstanceSomebodyDestroyedIsDroppedInsteadOfHandedOut) {
    engine::GameObject* bolt = Template("Bolt");
    engine::GameObject* a = Get(bolt);
    // Switched off first so that the pool would count it as free, the case in which a dead entry
    // could be handed out.
    a->SetActive(false);
    world.scene().Destroy(a);
    world.Frames(1);
    engine::GameObject* next = Get(bolt);
    ASSERT_NE(next, nullptr);
    std::set<engine::GameObject*> listed;
    for (const auto& pooled : manager->ObjectPools()[0]->ObjectList()) listed.insert(pooled.CachedObject());
    EXPECT_FALSE(listed.count(nullptr));
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(PoolManagerTest, SpawnersWithoutAManagerWarnOnceAndCreatePlainly) {
    bool pool = true;
    // The flag is taken by reference and cleared when no manager is found. SpawnInstance then gets
    // false and creates the object with no pool as its parent.
    Ostra::Pooling::RequirePoolManager(pool, "no pools here");
    EXPECT_FALSE(pool);
    EXPECT_TRUE(world.Logged("no pools here"));
    engine::GameObject* made = Ostra::Pooling::SpawnInstance(Template("Bolt"), {4, 0, 0}, engine::QuaternionIdentity, pool);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), nullptr);
    EXPECT_EQ(made->transform()->position(), Vector3(4, 0, 0));
}

}  // namespace
