// A file that cannot load fails as a whole: one error naming the file, the object and the field,
// and nothing of it in the scene.
#include <gtest/gtest.h>

#include <map>

#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Gadget.h"

namespace {

// Wraps the text of zero or more objects as a whole scene file. Scene(Ship(R"("layer": 32)"))
// gives {"objects": [{"name": "Ship", "layer": 32}]}.
std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }
// The name is followed by a comma, so rest must hold at least one key; an empty rest would make
// the file invalid JSON and hide the error a row is after.
std::string Ship(const std::string& rest) { return R"({"name": "Ship", )" + rest + "}"; }
// Takes the inside of the "fields" object, so a row can show just the value that is wrong. The
// child Pivot has no components: it is there as a path that resolves to an object but not to a
// Gadget.
std::string ShipGadget(const std::string& fields) {
    return Scene(Ship(R"("children": [{"name": "Pivot"}], "components": [{"type": "Gadget", "fields": {)" + fields +
                      "}}]"));
}
// The listener points at the ship's own Gadget, so object and component resolve and the error has
// to come from rest, which gives the method and perhaps an argument. Rows about a missing object
// or component write the whole entry themselves.
std::string Listener(const std::string& rest) {
    return ShipGadget(R"("onFire": [{"object": "Ship", "component": "Gadget", )" + rest + "}]");
}

// Builds a chain of objects named A, each the single child of the one before, with an empty child
// list at the bottom. Nested(2) gives one A holding another A. The openings and closings grow
// together, so the brackets balance at each depth.
std::string Nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"name": "A", "children": [)";
        close += "]}";
    }
    return Scene(open + close);
}

// One row of the table: the files to write, what to load, and the complete error expected. The
// error is compared as a whole, so a change of wording in the loader, or in the JSON parser's
// messages that it passes on, has to be repeated here.
struct Broken {
    const char* name;
    // Keys are paths inside the content folder. The map may be empty, as in the row whose template
    // path is refused for leaving that folder.
    std::map<std::string, std::string> files;
    const char* load;  // "scene" loads scenes/Broken, else the template at that path
    std::string error;
};

// GoogleTest finds this by argument type and prints the row's name in failures, in place of the
// raw bytes of the struct.
void PrintTo(const Broken& c, std::ostream* os) { *os << c.name; }

const std::string kFile = "Cannot load scenes/Broken.json: ";
// Built from kFile, so it must stay below it: globals in one source file are initialised in the
// order they are written.
const std::string kShip = kFile + "object \"Ship\", field ";

// The expected texts follow the loader's way of naming places. An object is given by its path,
// such as Ship/Pivot. A component of unknown type is given by its index, as in components[0].type,
// but once the type is known its fields go by type name, as in Gadget.weights[1]. A broken
// template is reported at the field that names it, followed by the template's own message, so a
// loop of two templates shows three files in one error. Repeated keys name just the file and the
// key.
std::vector<Broken> Cases() {
    // The path of the first object past the limit: the first A plus 33 more makes 34 names, so the
    // last one lies 33 levels below the root, one more than the 32 allowed. Nested(40) goes deeper
    // still, but the error stops at this object.
    std::string deepPath = "A";
    for (int i = 0; i < 33; ++i) deepPath += "/A";
    // Some rows sit close to a second limit and must hit the right one. 1e400 does not fit a
    // double, so the parser refuses it, while 1e39 parses and is then too large for a float field.
    // Two hundred brackets pass the limit of 128 JSON levels. Forty nested objects use 82 levels,
    // two for the scene and two for each object, so they get past that check and fail on object
    // depth.
    return {
        {"not json", {{"scenes/Broken.json", R"({"objects": [)"}}, "scene",
         kFile + "not valid JSON: parse error at line 1, column 14: syntax error while parsing value - unexpected "
                 "end of input; expected '[', '{', or a literal"},
        {"number too large for JSON", {{"scenes/Broken.json", R"({"objects": [1e400]})"}}, "scene",
         kFile + "not valid JSON: number overflow parsing '1e400'"},
        {"scene not an object", {{"scenes/Broken.json", "[]"}}, "scene",
         kFile + "expected a scene object {\"objects\": [...]}, got a list"},
        {"unknown scene key", {{"scenes/Broken.json", R"({"objects": [], "things": 1})"}}, "scene",
         kFile + "field \"things\": not a scene key (objects)"},
        {"unknown object key", {{"scenes/Broken.json", Scene(Ship(R"("childs": [])"))}}, "scene",
         kShip + "\"childs\": not an object key (name, extends, active, layer, tag, transform, components, children)"},
        {"child not an object", {{"scenes/Broken.json", Scene(Ship(R"("children": [3])"))}}, "scene",
         kShip + "\"children[0]\": expected an object, got a number"},
        {"layer out of range", {{"scenes/Broken.json", Scene(Ship(R"("layer": 32)"))}}, "scene",
         kShip + "\"layer\": expected a layer from 0 to 31, got 32"},
        {"bad transform", {{"scenes/Broken.json", Scene(Ship(R"("transform": {"position": [0, 0]})"))}}, "scene",
         kShip + "\"transform.position\": expected [x, y, z], got a list"},
        {"unknown transform key", {{"scenes/Broken.json", Scene(Ship(R"("transform": {"spin": 1})"))}}, "scene",
         kShip + "\"transform.spin\": not a transform key (position, rotation, scale)"},
        {"unknown component type",
         {{"scenes/Broken.json",
           Scene(Ship(R"("children": [{"name": "Pivot", "components": [{"type": "Gadgett"}]}])"))}},
         "scene", kFile + "object \"Ship/Pivot\", field \"components[0].type\": unknown component type \"Gadgett\""},
        {"component without type", {{"scenes/Broken.json", Scene(Ship(R"("components": [{"fields": {}}])"))}},
         "scene", kShip + "\"components[0]\": missing \"type\""},
        {"transform as component", {{"scenes/Broken.json", Scene(Ship(R"("components": [{"type": "Transform"}])"))}},
         "scene", kShip + "\"components[0].type\": an object's Transform is set through its \"transform\" entry"},
        {"unknown field", {{"scenes/Broken.json", ShipGadget(R"("sped": 1)")}}, "scene",
         kShip + "\"Gadget.sped\": Gadget has no field \"sped\""},
        {"wrong type", {{"scenes/Broken.json", ShipGadget(R"("speed": "fast")")}}, "scene",
         kShip + "\"Gadget.speed\": expected a number, got a string"},
        {"integer out of range", {{"scenes/Broken.json", ShipGadget(R"("small": 256)")}}, "scene",
         kShip + "\"Gadget.small\": 256 is out of range"},
        {"float out of range", {{"scenes/Broken.json", ShipGadget(R"("speed": 1e39)")}}, "scene",
         kShip + "\"Gadget.speed\": 1e+39 is out of range"},
        {"fraction for an integer", {{"scenes/Broken.json", ShipGadget(R"("count": 1.5)")}}, "scene",
         kShip + "\"Gadget.count\": expected an integer, got a number"},
        {"bad list element", {{"scenes/Broken.json", ShipGadget(R"("weights": [1, "x"])")}}, "scene",
         kShip + "\"Gadget.weights[1]\": expected a number, got a string"},
        {"bad colour", {{"scenes/Broken.json", ShipGadget(R"("tint": "#12345")")}}, "scene",
         kShip + "\"Gadget.tint\": expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\", got a string"},
        {"unknown enum name", {{"scenes/Broken.json", ShipGadget(R"("mode": "Attak")")}}, "scene",
         kShip + "\"Gadget.mode\": unknown Mode value \"Attak\" (Idle, Patrol, Attack)"},
        {"unknown enum value", {{"scenes/Broken.json", ShipGadget(R"("mode": 3)")}}, "scene",
         kShip + "\"Gadget.mode\": 3 is not a Mode value (Idle, Patrol, Attack)"},
        {"unsupported field type", {{"scenes/Broken.json", ShipGadget(R"("flags": [true])")}}, "scene",
         kShip + "\"Gadget.flags\": this field's type cannot be set from data"},
        {"record not an object", {{"scenes/Broken.json", ShipGadget(R"("hardpoint": [1])")}}, "scene",
         kShip + "\"Gadget.hardpoint\": expected a Hardpoint object, got a list"},
        {"unknown record field", {{"scenes/Broken.json", ShipGadget(R"("hardpoints": [{}, {"slot": 2}])")}}, "scene",
         kShip + "\"Gadget.hardpoints[1].slot\": Hardpoint has no field \"slot\""},
        {"record field left unregistered", {{"scenes/Broken.json", ShipGadget(R"("hardpoint": {"unregistered": 1})")}},
         "scene", kShip + "\"Gadget.hardpoint.unregistered\": Hardpoint has no field \"unregistered\""},
        {"bad value in a nested record",
         {{"scenes/Broken.json", ShipGadget(R"("hardpoints": [{"arc": {"to": "far"}}])")}}, "scene",
         kShip + "\"Gadget.hardpoints[0].arc.to\": expected a number, got a string"},
        {"reference in a record to nothing",
         {{"scenes/Broken.json", ShipGadget(R"("hardpoint": {"subpoints": [{"mount": "Radar"}]})")}}, "scene",
         kShip + "\"Gadget.hardpoint.subpoints[0].mount\": no object \"Radar\" in this file"},
        {"reference to nothing", {{"scenes/Broken.json", ShipGadget(R"("partner": "Radar")")}}, "scene",
         kShip + "\"Gadget.partner\": no object \"Radar\" in this file"},
        {"reference of the wrong type", {{"scenes/Broken.json", ShipGadget(R"("partner": "Ship/Pivot")")}}, "scene",
         kShip + "\"Gadget.partner\": object \"Ship/Pivot\" has no Gadget"},
        {"reference of the wrong shape", {{"scenes/Broken.json", ShipGadget(R"("target": 5)")}}, "scene",
         kShip + "\"Gadget.target\": expected an object path, {\"resource\": path} or null, got a number"},
        {"missing template", {{"scenes/Broken.json", ShipGadget(R"("projectile": {"resource": "Parts/Nope"})")}},
         "scene", kShip + "\"Gadget.projectile\": no template \"Parts/Nope\""},
        {"path out of the folder",
         {{"scenes/Broken.json", ShipGadget(R"("projectile": {"resource": "../outside"})")}}, "scene",
         kShip + "\"Gadget.projectile\": resource path \"../outside\" leaves the content folder"},
        {"absolute path", {{"scenes/Broken.json", ShipGadget(R"("projectile": {"resource": "/etc/passwd"})")}},
         "scene", kShip + "\"Gadget.projectile\": resource path \"/etc/passwd\" is absolute"},
        {"template without the component",
         {{"Parts/Plain.json", "{}"}, {"scenes/Broken.json", ShipGadget(R"("spare": {"resource": "Parts/Plain"})")}},
         "scene", kShip + "\"Gadget.spare\": template \"Parts/Plain\" has no Gadget on its root"},
        {"missing resource", {{"scenes/Broken.json", ShipGadget(R"("note": {"resource": "Notes/Nope"})")}}, "scene",
         kShip + "\"Gadget.note\": no Note \"Notes/Nope\""},
        {"broken resource",
         {{"Notes/Empty.txt", ""}, {"scenes/Broken.json", ShipGadget(R"("note": {"resource": "Notes/Empty"})")}},
         "scene", kShip + "\"Gadget.note\": cannot load Notes/Empty.txt: empty note"},
        {"resource named as a path", {{"scenes/Broken.json", ShipGadget(R"("note": "Ship")")}}, "scene",
         kShip + "\"Gadget.note\": a Note is a resource: write {\"resource\": path}"},
        {"unknown method", {{"scenes/Broken.json", Listener(R"("method": "Pong")")}}, "scene",
         kShip + "\"Gadget.onFire[0].method\": Gadget has no method \"Pong\" (Aim, Arm, Count, Ping, Report, Say, Scale)"},
        {"argument missing", {{"scenes/Broken.json", Listener(R"("method": "Count")")}}, "scene",
         kShip + "\"Gadget.onFire[0]\": Count takes an int argument"},
        {"arguments of another event", {{"scenes/Broken.json", Listener(R"("method": "Report")")}}, "scene",
         kShip + "\"Gadget.onFire[0]\": Report takes the arguments of another event"},
        {"argument for a method that takes the event's", {{"scenes/Broken.json",
           Listener(R"("method": "Report", "argument": "x")")}}, "scene",
         kShip + "\"Gadget.onFire[0]\": Report takes the arguments of another event"},
        {"argument not taken", {{"scenes/Broken.json", Listener(R"("method": "Ping", "argument": 1)")}}, "scene",
         kShip + "\"Gadget.onFire[0].argument\": Ping takes no argument"},
        {"argument of the wrong type",
         {{"scenes/Broken.json", Listener(R"("method": "Count", "argument": "three")")}}, "scene",
         kShip + "\"Gadget.onFire[0].argument\": expected an integer, got a string"},
        {"listener on a missing component",
         {{"scenes/Broken.json",
           ShipGadget(R"("onFire": [{"object": "Ship", "component": "TurboGadget", "method": "Ping"}])")}},
         "scene", kShip + "\"Gadget.onFire[0].component\": object \"Ship\" has no TurboGadget"},
        {"listener on a missing object",
         {{"scenes/Broken.json",
           ShipGadget(R"("onFire": [{"object": "Ship/Nose", "component": "Gadget", "method": "Ping"}])")}},
         "scene", kShip + "\"Gadget.onFire[0].object\": no object \"Ship/Nose\" in this file"},
        {"missing base template", {{"scenes/Broken.json", Scene(Ship(R"("extends": "SpaceObjects/Nope")"))}},
         "scene", kShip + "\"extends\": no template \"SpaceObjects/Nope\""},
        {"broken base template",
         {{"Parts/Bad.json", R"({"components": [{"type": "Gadget", "fields": {"count": "many"}}]})"},
          {"scenes/Broken.json", Scene(Ship(R"("extends": "Parts/Bad")"))}},
         "scene",
         kShip + "\"extends\": template \"Parts/Bad\" cannot be loaded: Parts/Bad.json: object \"Bad\", field "
                 "\"Gadget.count\": expected an integer, got a string"},
        {"templates extending each other",
         {{"Parts/A.json", R"({"extends": "Parts/B"})"},
          {"Parts/B.json", R"({"extends": "Parts/A"})"},
          {"scenes/Broken.json", Scene(Ship(R"("extends": "Parts/A")"))}},
         "scene",
         kShip + "\"extends\": template \"Parts/A\" cannot be loaded: Parts/A.json: object \"A\", field \"extends\": "
                 "template \"Parts/B\" cannot be loaded: Parts/B.json: object \"B\", field \"extends\": templates "
                 "extend or name each other in a loop: Parts/A -> Parts/B -> Parts/A"},
        {"template naming itself",
         {{"Parts/Self.json", R"({"components": [{"type": "Gadget", "fields": {"projectile": {"resource": "Parts/Self"}}}]})"}},
         "Parts/Self",
         "Cannot load Parts/Self.json: object \"Self\", field \"Gadget.projectile\": templates extend or name each "
         "other in a loop: Parts/Self -> Parts/Self"},
        {"template not an object", {{"Parts/List.json", "[1]"}}, "Parts/List",
         "Cannot load Parts/List.json: expected a template object, got a list"},
        {"nested too deep", {{"scenes/Broken.json", std::string(200, '[') + std::string(200, ']')}}, "scene",
         kFile + "nests deeper than 128 levels"},
        {"objects nested too deep", {{"scenes/Broken.json", Nested(40)}}, "scene",
         kFile + "object \"" + deepPath + "\": objects nest deeper than 32 levels"},
        {"template path out of the folder", {}, "../Parts/Gun", "Resource path \"../Parts/Gun\" leaves the content folder"},
        {"objects twice", {{"scenes/Broken.json", R"({"objects": [{"name": "A"}], "objects": []})"}}, "scene",
         kFile + "the key \"objects\" appears twice in one object"},
        {"extends twice",
         {{"Parts/A.json", "{}"}, {"scenes/Broken.json", Scene(R"({"extends": "Parts/A", "extends": "Parts/A"})")}},
         "scene", kFile + "the key \"extends\" appears twice in one object"},
        {"a field twice", {{"scenes/Broken.json", ShipGadget(R"("speed": 1, "speed": 2)")}}, "scene",
         kFile + "the key \"speed\" appears twice in one object"},
        {"null components", {{"scenes/Broken.json", Scene(Ship(R"("components": null)"))}}, "scene",
         kShip + "\"components\": expected a list, got null"},
        {"null children", {{"scenes/Broken.json", Scene(Ship(R"("children": null)"))}}, "scene",
         kShip + "\"children\": expected a list, got null"},
    };
}

// Adds a table row to the data fixture, so each row runs as a separate test with its own world,
// content folder and error list.
class BrokenFile : public DataTest, public ::testing::WithParamInterface<Broken> {};

}  // namespace

// Writes the row's files, tries the load, then checks both halves of the promise: a single error
// with the exact text, and a scene left as it was.
TEST_P(BrokenFile, FailsWithOneErrorAndLeavesNothing) {
    const Broken& c = GetParam();
    for (const auto& [path, text] : c.files) content.Write(path, text);
    // Converted to a string because comparing two char pointers with == would compare addresses,
    // not text.
    if (std::string(c.load) == "scene") {
        // The scene is asked for by bare name; the loader adds the folder and the ending, which
        // gives the scenes/Broken.json seen in the errors.
        EXPECT_FALSE(engine::SceneManager::LoadScene("Broken"));
    } else {
        // Here the row's path goes in as it is, so this branch also covers a path the loader has
        // to refuse before it reads a file.
        EXPECT_EQ(engine::Resources::Load(c.load), nullptr);
    }
    // Has to be an assertion that ends the test: with no error logged, the index on the next line
    // would read past the end of an empty list.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].text, c.error);
    // A failed load must not switch scenes: the world's own scene stays the active one.
    EXPECT_EQ(engine::SceneManager::ActiveScene(), &world.scene());
    // The test put no objects in the scene itself, so anything found here would be left over from
    // the broken file, such as a ship built before its bad field was reached.
    EXPECT_TRUE(world.scene().objects().empty());
}

// Test names may hold only letters, digits and underscores, and must differ from each other.
// "layer out of range" becomes layer_out_of_range. Two rows whose names differ just in punctuation
// would end up the same, so give new rows clearly different wording.
INSTANTIATE_TEST_SUITE_P(Table, BrokenFile, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.name;
    // The cast below matters because isalnum is undefined for negative values, which a plain char
    // can hold.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(DataTest, AMissingSceneIsOneErrorNamingItsFile) {
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nope"));
    ASSERT_EQ(Errors().size(), 1u);
    // With no file there is no object or field to point at, so the message ends after the file
    // name.
    EXPECT_EQ(Errors()[0].text, "Cannot load scenes/Nope.json: no such file");
}

// Asking for a template directly is allowed to find nothing: the caller gets null and the log
// stays empty. The same missing path named inside a scene file is an error, as the "missing
// template" row shows, because there the file as a whole cannot be loaded.
TEST_F(DataTest, AMissingTemplateIsNothingAndNoError) {
    EXPECT_EQ(engine::Resources::Load("SpaceObjects/Nope"), nullptr);
    EXPECT_TRUE(Errors().empty());
}
