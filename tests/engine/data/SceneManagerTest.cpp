// Switching scenes: by name or build index, at the end of the frame, with statics kept.
#include <gtest/gtest.h>

#include "engine/data/BuildList.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Witness.h"

namespace {

// Component callbacks and scene events are written to one static journal, so a single list shows
// their order relative to each other. Being static, the journal and the event listeners outlast a
// test and must be reset around each one.
class SceneManagerTest : public DataTest {
protected:
    void SetUp() override {
        // The place in this list is the build index: First is 0 and Second is 1. Extra and Broken
        // are left out, so they have no index and can be asked for only by name.
        content.Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
        content.Write("scenes/First.json", R"({"objects": [
          {"name": "Keeper", "components": [{"type": "Witness", "fields": {"label": "first"}}]}]})");
        content.Write("scenes/Second.json", R"({"objects": [
          {"name": "Keeper", "components": [{"type": "Witness", "fields": {"label": "second"}}]}]})");
        content.Write("scenes/Extra.json", R"({"objects": []})");
        // Valid JSON with a value of the wrong type, so it gets past the parser and fails when the
        // field is read.
        content.Write("scenes/Broken.json", R"({"objects": [{"name": 5}]})");
        // Clears what an earlier test in the same process wrote; the tests compare whole journals,
        // so one leftover entry would fail them.
        Witness::journal().clear();
        engine::SceneManager::sceneUnloaded().AddListener(
            [](const std::string& name) { Witness::journal().push_back("unloaded " + name); });
        engine::SceneManager::sceneLoaded().AddListener(
            [](const std::string& name) { Witness::journal().push_back("loaded " + name); });
    }
    void TearDown() override {
        // Without this the next SetUp would add a second pair of listeners, and each scene event
        // would be written twice. It removes every listener on these events, not just the two
        // added above.
        engine::SceneManager::sceneUnloaded().RemoveAllListeners();
        engine::SceneManager::sceneLoaded().RemoveAllListeners();
    }
    static std::vector<std::string>& Journal() { return Witness::journal(); }
};

}  // namespace

TEST_F(SceneManagerTest, TheFirstSceneLoadsAtOnceWithItsBuildIndex) {
    // No scene is running yet, so there is nothing to wait for and the load is complete when the
    // call returns.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Second"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(engine::SceneManager::ActiveScene()->buildIndex(), 1);
    // Its objects are awake when it is announced, and start only in the first frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second.Awake", "second.OnEnable", "loaded Second"}));
    world.Frames(1);
    EXPECT_EQ(Journal().back(), "second.Start");
}

TEST_F(SceneManagerTest, TheNextSceneReplacesThePreviousAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    // Lets the first scene run its Start before the journal is cleared. Otherwise "first.Start"
    // would turn up in the exact list compared below.
    world.Frames(1);
    Journal().clear();
    // True means that the switch is accepted, not that it has happened: the old scene stays active
    // until the frame ends.
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");  // until the frame ends
    EXPECT_TRUE(Journal().empty());
    world.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    // The old scene is taken down completely, and announced as unloaded, before any object of the
    // new one wakes. Code that runs in Awake can therefore rely on the old objects being gone.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "unloaded First",
                                                   "second.Awake", "second.OnEnable", "loaded Second"}));
    // The switch came at the end of the last frame, so Start has to wait for this one.
    world.Frames(1);
    EXPECT_EQ(Journal().back(), "second.Start");
}

TEST_F(SceneManagerTest, AScenesBuildIndexIsMinusOneWhenItIsNotListed) {
    // A scene file can be loaded by name without being in the build list; -1 marks that it has no
    // index.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Extra"));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->buildIndex(), -1);
}

TEST_F(SceneManagerTest, ABrokenSceneLeavesTheRunningOneAlone) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    // The file is read and checked during the call, so the failure is known at once and no switch
    // is queued.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Broken"));
    // The two listed scenes have the indices 0 and 1, so 2 is the first one past the end and -1
    // the first one before the start.
    EXPECT_FALSE(engine::SceneManager::LoadScene(2));
    EXPECT_FALSE(engine::SceneManager::LoadScene(-1));
    // Gives a switch queued by mistake the chance to happen before the active scene is checked.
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
    // Compares the whole captured log, so the refusal must be the only message; an attempt to open
    // the file would add another.
    EXPECT_EQ(engine::Log::CapturedTexts(),
              (std::vector<std::string>{"Scene name \"../../etc/passwd\" leaves the content folder"}));
}

TEST_F(SceneManagerTest, StaticStateOutlivesTheScenes) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    engine::Scene* first = engine::SceneManager::ActiveScene();
    // A Ref can be tested after its object is destroyed, which a plain pointer cannot. The pointer
    // "first" must not be used once the frame below has run.
    engine::Ref<engine::GameObject> keeper(first->RootObjects().front());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Second"));
    world.Frames(1);
    EXPECT_FALSE(keeper);  // the first scene's objects are gone...
    EXPECT_EQ(Journal().front(), "first.Awake");  // ...what they wrote into static state is not
}

namespace {

// One faulty build list: name becomes part of the test's name, text is the whole file, and error
// is the exact message expected.
struct BuildListCase {
    const char* name;
    const char* text;
    const char* error;
};

// Built on DataTest directly, so it does not get the build list and listeners of SceneManagerTest;
// each case writes its own file.
class BuildListFile : public DataTest, public ::testing::WithParamInterface<BuildListCase> {};

}  // namespace

TEST_P(BuildListFile, FailsWholeWhenAnyPartIsWrong) {
    content.Write("scenes/build.json", GetParam().text);
    std::string error;
    // Failure is reported twice, by the return value and by the text put into error; an error in
    // one entry fails the whole list, even when the names before it are good.
    EXPECT_FALSE(engine::BuildList::Read(error));
    EXPECT_EQ(error, GetParam().error);
}

// The parser reports the column where it stopped. The truncated text has 20 characters, so the
// missing input is noticed at column 21. The other cases are valid JSON and are refused for their
// shape, their names or their keys.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildListFile,
    ::testing::Values(
        BuildListCase{"truncated", R"({"scenes": ["Boot", )",
                      "scenes/build.json: not valid JSON: parse error at line 1, column 21: syntax error while parsing "
                      "value - unexpected end of input; expected '[', '{', or a literal"},
        BuildListCase{"a list", R"(["Boot"])", "scenes/build.json: expected {\"scenes\": [names]}"},
        BuildListCase{"scenes not a list", R"({"scenes": "Boot"})", "scenes/build.json: expected {\"scenes\": [names]}"},
        BuildListCase{"a name not a string", R"({"scenes": ["Boot", 3]})",
                      "scenes/build.json: field \"scenes[1]\": expected a scene name, got 3"},
        BuildListCase{"an empty name", R"({"scenes": [""]})",
                      "scenes/build.json: field \"scenes[0]\": expected a scene name, got \"\""},
        BuildListCase{"a name twice", R"({"scenes": ["Boot", "Boot"]})",
                      "scenes/build.json: field \"scenes[1]\": the scene \"Boot\" is listed twice"},
        BuildListCase{"scenes twice", R"({"scenes": ["Boot"], "scenes": []})",
                      "scenes/build.json: the key \"scenes\" appears twice in one object"},
        BuildListCase{"an unknown key", R"({"scenes": [], "scene": []})",
                      "scenes/build.json: field \"scene\": not a build list key (scenes)"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "a name twice" becomes
        // "a_name_twice". Two cases must not end up with the same name after this. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });
