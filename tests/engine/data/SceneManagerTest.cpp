// Switching scenes: by name or build index, at the end of the frame, with statics kept.
#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Witness.h"

namespace {

class SceneManagerTest : public DataTest {
protected:
    void SetUp() override {
        content.Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
        content.Write("scenes/First.json", R"({"objects": [
          {"name": "Keeper", "components": [{"type": "Witness", "fields": {"label": "first"}}]}]})");
        content.Write("scenes/Second.json", R"({"objects": [
          {"name": "Keeper", "components": [{"type": "Witness", "fields": {"label": "second"}}]}]})");
        content.Write("scenes/Extra.json", R"({"objects": []})");
        content.Write("scenes/Broken.json", R"({"objects": [{"name": 5}]})");
        Witness::journal().clear();
        engine::SceneManager::sceneUnloaded().AddListener(
            [](const std::string& name) { Witness::journal().push_back("unloaded " + name); });
    }
    void TearDown() override { engine::SceneManager::sceneUnloaded().RemoveAllListeners(); }
    static std::vector<std::string>& Journal() { return Witness::journal(); }
};

}  // namespace

TEST_F(SceneManagerTest, TheFirstSceneLoadsAtOnceWithItsBuildIndex) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Second"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(engine::SceneManager::ActiveScene()->buildIndex(), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second.Awake", "second.OnEnable"}));
    world.Frames(1);
    EXPECT_EQ(Journal().back(), "second.Start");
}

TEST_F(SceneManagerTest, TheNextSceneReplacesThePreviousAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    world.Frames(1);
    Journal().clear();
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");  // until the frame ends
    EXPECT_TRUE(Journal().empty());
    world.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "unloaded First",
                                                   "second.Awake", "second.OnEnable"}));
    world.Frames(1);
    EXPECT_EQ(Journal().back(), "second.Start");
}

TEST_F(SceneManagerTest, AScenesBuildIndexIsMinusOneWhenItIsNotListed) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Extra"));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->buildIndex(), -1);
}

TEST_F(SceneManagerTest, ABrokenSceneLeavesTheRunningOneAlone) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    EXPECT_FALSE(engine::SceneManager::LoadScene("Broken"));
    EXPECT_FALSE(engine::SceneManager::LoadScene(2));
    EXPECT_FALSE(engine::SceneManager::LoadScene(-1));
    world.Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");
    EXPECT_EQ(engine::SceneManager::ActiveScene()->RootObjects().size(), 1u);
    EXPECT_EQ(Errors().size(), 3u);
    EXPECT_TRUE(world.Logged(
        "Cannot load scenes/Broken.json: field \"objects[0].name\": expected a string, got a number"));
    EXPECT_TRUE(world.Logged("Cannot load scene 2: the build list has 2 scenes"));
    EXPECT_TRUE(world.Logged("Cannot load scene -1: the build list has 2 scenes"));
}

TEST_F(SceneManagerTest, RefusesASceneNameThatLeavesTheContentFolder) {
    EXPECT_FALSE(engine::SceneManager::LoadScene("../../etc/passwd"));
    EXPECT_EQ(engine::Log::CapturedTexts(),
              (std::vector<std::string>{"Scene name \"../../etc/passwd\" leaves the content folder"}));
}

TEST_F(SceneManagerTest, StaticStateOutlivesTheScenes) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    engine::Scene* first = engine::SceneManager::ActiveScene();
    engine::Ref<engine::GameObject> keeper(first->RootObjects().front());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Second"));
    world.Frames(1);
    EXPECT_FALSE(keeper);  // the first scene's objects are gone...
    EXPECT_EQ(Journal().front(), "first.Awake");  // ...what they wrote into static state is not
}
