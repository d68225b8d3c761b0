// A scene loads and checks every template its objects can spawn, so a broken one stops it at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/data/Resources.h"
#include "engine/data/SpawnedTemplates.h"
#include "tests/engine/data/DataFixture.h"

namespace {

// Spawns "Waves/<wave>" by path while it runs, as a mission spawns its forces.
class WaveSpawner : public engine::Component {
public:
    std::string wave;
};

}  // namespace

// Registers the type under the name used in the files and makes "wave" a field that they can set.
ENGINE_COMPONENT(WaveSpawner, engine::Component) { t.Field("wave", &WaveSpawner::wave); }
// Derives the paths from the component's own data, so it gives the right answer only after the
// fields are set: the wave "First" yields "Waves/First". The loader can check these templates
// without running the component.
ENGINE_SPAWNS(WaveSpawner, [](const WaveSpawner& s) { return std::vector<std::string>{"Waves/" + s.wave}; });

namespace {

// The spawner sits on a child, so the expected messages must give the path "Mission/Spawner" and
// not just a name.
const std::string kScene =
    R"({"objects": [{"name": "Mission", "children": [{"name": "Spawner", "components": [{"type": "WaveSpawner", "fields": {"wave": "First"}}]}]}]})";
// Start of every expected error. It blames the scene's spawner even when the fault lies in a file
// several steps further on.
const std::string kAt = "Cannot load scenes/Level.json: object \"Mission/Spawner\", field \"WaveSpawner spawns\": ";

// Files maps a path to its text. The key "@link" is special: its value is then the path at which a
// symbolic link is made.
struct Spawned {
    const char* name;
    std::map<std::string, std::string> files;
    std::string error;  // empty: the scene loads
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as Spawned.
// Without it, failures would print the parameter as raw bytes.
void PrintTo(const Spawned& c, std::ostream* os) { *os << c.name; }

// Messages nest from the scene inwards: the spawner, the template it names, then the file and
// field at fault. In "a broken second wave" the check goes on from First, whose own spawner names
// Second. Waves that spawn each other load without error, while a template that extends itself is
// refused: spawning happens later, but extending needs the finished base.
std::vector<Spawned> Cases() {
    return {
        {"sound", {{"Waves/First.json", R"({"extends": "Parts/Hull"})"}, {"Parts/Hull.json", "{}"}}, ""},
        {"missing", {}, kAt + "no template \"Waves/First\""},
        {"truncated", {{"Waves/First.json", R"({"components": [)"}},
         kAt + "template \"Waves/First\" cannot be loaded: Waves/First.json: not valid JSON: parse error at line 1, "
               "column 17: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"unknown type", {{"Waves/First.json", R"({"components": [{"type": "Nope"}]})"}},
         kAt + "template \"Waves/First\" cannot be loaded: Waves/First.json: object \"First\", field "
               "\"components[0].type\": unknown component type \"Nope\""},
        {"extends itself", {{"Waves/First.json", R"({"extends": "Waves/First"})"}},
         kAt + "template \"Waves/First\" cannot be loaded: Waves/First.json: object \"First\", field \"extends\": "
               "templates extend or name each other in a loop: Waves/First -> Waves/First"},
        {"a broken base", {{"Waves/First.json", R"({"extends": "Parts/Hull"})"}, {"Parts/Hull.json", "[]"}},
         kAt + "template \"Waves/First\" cannot be loaded: Waves/First.json: object \"First\", field \"extends\": "
               "template \"Parts/Hull\" cannot be loaded: Parts/Hull.json: expected a template object, got a list"},
        {"a broken second wave",
         {{"Waves/First.json", R"({"components": [{"type": "WaveSpawner", "fields": {"wave": "Second"}}]})"},
          {"Waves/Second.json", "{"}},
         kAt + "template \"Waves/Second\" cannot be loaded: Waves/Second.json: not valid JSON: parse error at line 1, "
               "column 2: syntax error while parsing object key - unexpected end of input; expected string literal"},
        {"waves spawning each other",
         {{"Waves/First.json", R"({"components": [{"type": "WaveSpawner", "fields": {"wave": "Second"}}]})"},
          {"Waves/Second.json", R"({"components": [{"type": "WaveSpawner", "fields": {"wave": "First"}}]})"}},
         ""},
        {"a link out of the folder", {{"@link", "Waves/First.json"}},
         kAt + "resource path \"Waves/First\" leaves the content folder"},
    };
}

class SpawnedTemplatesTest : public DataTest, public ::testing::WithParamInterface<Spawned> {};

}  // namespace

TEST_P(SpawnedTemplatesTest, AreLoadedAndCheckedWithTheScene) {
    content.Write("scenes/Level.json", kScene);
    // Appends to the name of the content folder, so the file lies beside that folder and not in
    // it.
    const std::filesystem::path outside = content.root().string() + "-outside.json";
    for (const auto& [path, text] : GetParam().files) {
        if (path != "@link") {
            content.Write(path, text);
            continue;
        }
        // "{}" is a complete template, so only the place of the file can make the load fail. The
        // unnamed stream closes at the end of the statement, which puts the text on disk before
        // the load.
        std::ofstream(outside) << "{}";
        // Creating a link does not create the folders above it, so "Waves" has to exist first.
        std::filesystem::create_directories((content.root() / text).parent_path());
        std::filesystem::create_symlink(outside, content.root() / text);
    }
    const bool loads = GetParam().error.empty();
    EXPECT_EQ(engine::SceneManager::LoadScene("Level"), loads);
    // Done before the assertion below, which leaves the test when it fails. In the cases without a
    // link there is no such file, and remove then just returns false.
    std::filesystem::remove(outside);
    if (loads) {
        EXPECT_TRUE(Errors().empty());
        return;
    }
    // One broken template must give one error, not a second one from the scene around it. The
    // check also guards the index on the next line.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].text, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Table, SpawnedTemplatesTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});
