// The registry described for content authors, and field values written back as data writes them.
#include <gtest/gtest.h>

#include "engine/core/FieldTraitsOf.h"
#include "engine/data/TypeSchema.h"
#include "engine/data/ValueReader.h"
#include "engine/data/ValueWriter.h"
#include "engine/math/Math.h"
#include "tests/engine/data/Gadget.h"

namespace {

using Json = nlohmann::json;

// Written and read back, a value is the same again.
template <class M>
M RoundTrip(const M& value) {
    // The value goes through JSON and comes back into a value-initialised M, so a field that the
    // writer or reader skips shows up as its default instead of keeping the value it had in the
    // source.
    const Json written = engine::WriteValue(&value, engine::TraitsOf<M>());
    M read{};
    // The last argument is a callback that does nothing here, so whatever the reader hands to it
    // stays as M{} left it. The records tested below hold only empty references, which compare the
    // same either way.
    engine::ReadValue(written, &read, engine::TraitsOf<M>(), {"test", "", ""},
                      [](const Json&, void*, const engine::FieldTraits&, const engine::Where&) {});
    return read;
}

}  // namespace

TEST(ValueWriter, WritesWhatTheReaderReadsBack) {
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(-42), -42);
    // The type is spelled out because a plain 200 would deduce int. 200 also lies above 127, so it
    // would not survive a trip through a signed char.
    EXPECT_EQ(RoundTrip<unsigned char>(200), 200);
    // 0.1f has no exact binary form and the check is exact, so the JSON number must carry enough
    // digits to give back the same float.
    EXPECT_EQ(RoundTrip(0.1f), 0.1f);
    // 1e300 is beyond the range of float, so a double must not pass through one on the way.
    EXPECT_EQ(RoundTrip(1e300), 1e300);
    EXPECT_EQ(RoundTrip(std::string("a \"quoted\" line")), "a \"quoted\" line");
    EXPECT_EQ(RoundTrip(engine::Vector2(1.5f, -2)), engine::Vector2(1.5f, -2));
    EXPECT_EQ(RoundTrip(engine::Vector3(1, 2, 3)), engine::Vector3(1, 2, 3));
    EXPECT_EQ(RoundTrip(engine::Color(0.25f, 0.5f, 0.75f, 1)), engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(RoundTrip(Mode::Patrol), Mode::Patrol);
    EXPECT_EQ(RoundTrip(std::vector<Mode>{Mode::Attack, Mode::Idle}), (std::vector<Mode>{Mode::Attack, Mode::Idle}));
    // The empty inner list must come back as a list of its own: dropping it would leave one row
    // instead of two.
    EXPECT_EQ(RoundTrip(std::vector<std::vector<int>>{{1, 2}, {}}), (std::vector<std::vector<int>>{{1, 2}, {}}));
    const engine::Quaternion q = engine::Euler(30, 200, -10);
    // Rotations are written as degrees, so the trip runs through trigonometry and rounds. The
    // check therefore bounds the angle between the two rotations instead of comparing components
    // exactly.
    EXPECT_LT(engine::Angle(RoundTrip(q), q), 1e-2f);
    const Hardpoint h{"aft", 3, Mode::Attack, {0.5f, 2}, {}, {}, {{"inner", 0, Mode::Patrol, {}, {}, {}, {}, 0}}, 0};
    const Hardpoint back = RoundTrip(h);
    EXPECT_EQ(back.label, "aft");
    EXPECT_EQ(back.mode, Mode::Attack);
    EXPECT_FLOAT_EQ(back.arc.to, 2);
    // An assertion that stops the test, because the next lines index subpoints[0].
    ASSERT_EQ(back.subpoints.size(), 1u);
    EXPECT_EQ(back.subpoints[0].label, "inner");
    // A Hardpoint starts with 1 slot, so reading 0 proves that a zero is written and read, not
    // left out as if it were unset.
    EXPECT_EQ(back.subpoints[0].slots, 0);
}

TEST(ValueWriter, WritesARecordAsAnObjectOfItsRegisteredFields) {
    // The trailing 4 has no key in the object expected below: the writer walks the registered
    // fields, so a member outside the registry does not reach the data.
    const Hardpoint h{"aft", 3, Mode::Attack, {0.5f, 2}, {}, {}, {}, 4};
    // Empty values are still written: both unset references give null and the empty list gives [].
    // The arc numbers 0.5 and 2 are exact in float and double alike, so they can be compared with
    // plain equality.
    EXPECT_EQ(engine::WriteValue(&h, engine::TraitsOf<Hardpoint>()),
              (Json{{"label", "aft"}, {"slots", 3}, {"mode", "Attack"}, {"arc", {{"from", 0.5}, {"to", 2.0}}},
                    {"mount", nullptr}, {"ammo", nullptr}, {"subpoints", Json::array()}}));
}

TEST(ValueWriter, WritesEnumsByNameAndRotationsInDegrees) {
    Mode mode = Mode::Attack;
    EXPECT_EQ(engine::WriteValue(&mode, engine::TraitsOf<Mode>()), Json("Attack"));
    engine::Quaternion q = engine::Euler(0, 90, 0);
    Json degrees = engine::WriteValue(&q, engine::TraitsOf<engine::Quaternion>());
    // The rotation is an array of angles, and index 1 holds the second argument of Euler. The
    // tolerance absorbs the conversion from quaternion to degrees.
    EXPECT_NEAR(degrees[1].get<double>(), 90, 1e-3);
    engine::Ref<engine::GameObject> none;
    EXPECT_TRUE(engine::WriteValue(&none, engine::TraitsOf<decltype(none)>()).is_null());
}

TEST(TypeSchema, DescribesFieldsWithTheirTypesAndDefaults) {
    // The result of Find is dereferenced unchecked, so this test relies on Gadget being registered
    // before it runs.
    const Json gadget = engine::DescribeComponentType(*engine::TypeRegistry::Find("Gadget"));
    EXPECT_EQ(gadget["type"], "Gadget");
    EXPECT_TRUE(gadget["base"].is_null());
    // Looks a field up by name, so the checks do not depend on field order. A name that is not
    // found gives a null Json, and indexing that yields null again, so a missing field fails its
    // own expectation and the rest still run.
    auto field = [&](const std::string& name) {
        for (const Json& f : gadget["fields"])
            if (f["name"] == name) return f;
        return Json();
    };
    // Comparing the whole object also proves that a plain field has no further keys, such as the
    // "fields" list that records get. The checks that index one key leave the others open.
    EXPECT_EQ(field("count"), (Json{{"name", "count"}, {"type", "int"}, {"default", 1}}));
    EXPECT_EQ(field("speed"), (Json{{"name", "speed"}, {"type", "float"}, {"default", 2.5}}));
    EXPECT_EQ(field("label")["default"], "gadget");
    EXPECT_EQ(field("mode"), (Json{{"name", "mode"}, {"type", "Mode"}, {"default", "Idle"}}));
    EXPECT_EQ(field("modes")["type"], "list of Mode");
    EXPECT_EQ(field("pivot")["type"], "reference to Transform");
    EXPECT_EQ(field("waypoints")["type"], "list of reference to Transform");
    EXPECT_EQ(field("note")["type"], "reference to Note");
    EXPECT_EQ(field("onFire")["type"], "event");
    // A field whose type data cannot set is still listed, with this text in place of a type name.
    EXPECT_EQ(field("flags")["type"], "not settable from data");
    EXPECT_EQ(field("hardpoint")["type"], "Hardpoint");
    // A Hardpoint on its own starts with the label "hardpoint" and an arc from 0 to 1. Getting
    // "main" and 0.25 to 0.75 shows that the default is taken from the gadget's own member and not
    // from a fresh record.
    EXPECT_EQ(field("hardpoint")["default"]["label"], "main");
    EXPECT_EQ(field("hardpoint")["default"]["arc"], (Json{{"from", 0.25}, {"to", 0.75}}));
    EXPECT_EQ(field("seal")["default"], (Json{{"code", 7}}));
    EXPECT_EQ(gadget["methods"]["Count"], "int");
    EXPECT_EQ(gadget["methods"]["Aim"], "object");

    const Json turbo = engine::DescribeComponentType(*engine::TypeRegistry::Find("TurboGadget"));
    EXPECT_EQ(turbo["base"], "Gadget");
    // Only the field TurboGadget adds is listed; those of Gadget have to be looked up through
    // "base". Json::array keeps the single entry wrapped in a list.
    EXPECT_EQ(turbo["fields"], (Json::array({{{"name", "boost"}, {"type", "float"}, {"default", 0.0}}})));
    EXPECT_EQ(engine::DescribeComponentType(*engine::TypeRegistry::Find("Transform"))["abstract"], true);
}

TEST(TypeSchema, DescribesTheFieldsOfRecordsInsideAField) {
    const Json gadget = engine::DescribeComponentType(*engine::TypeRegistry::Find("Gadget"));
    // Stays null if no field matches, which then fails the checks below.
    Json hardpoints;
    for (const Json& f : gadget["fields"])
        if (f["name"] == "hardpoints") hardpoints = f;
    EXPECT_EQ(hardpoints["type"], "list of Hardpoint");
    // The default list is empty, yet the element's fields are described below: they come from the
    // element type, not from an element.
    EXPECT_EQ(hardpoints["default"], Json::array());
    // A record nested in a record carries its own "fields" list, with the defaults a fresh Arc
    // has.
    const Json arc = {{"name", "arc"},
                      {"type", "Arc"},
                      {"default", {{"from", 0.0}, {"to", 1.0}}},
                      {"fields",
                       {{{"name", "from"}, {"type", "float"}, {"default", 0.0}},
                        {{"name", "to"}, {"type", "float"}, {"default", 1.0}}}}};
    // A record inside itself is named, not described again.
    const Json subpoints = {{"name", "subpoints"}, {"type", "list of Hardpoint"}, {"default", Json::array()}};
    // This compares arrays, so the order of the fields counts as well as their content.
    EXPECT_EQ(hardpoints["fields"],
              (Json{{{"name", "label"}, {"type", "string"}, {"default", "hardpoint"}},
                    {{"name", "slots"}, {"type", "int"}, {"default", 1}},
                    {{"name", "mode"}, {"type", "Mode"}, {"default", "Idle"}},
                    arc,
                    {{"name", "mount"}, {"type", "reference to Transform"}, {"default", nullptr}},
                    {{"name", "ammo"}, {"type", "reference to GameObject"}, {"default", nullptr}},
                    subpoints}));
}

TEST(TypeSchema, ListsEveryRegisteredTypeInNameOrder) {
    const Json all = engine::DescribeComponentTypes();
    std::vector<std::string> names;
    for (const Json& t : all) names.push_back(t["type"]);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Presence is checked name by name instead of comparing the whole list, so registering another
    // type does not break this test. Transform is expected too, although it is abstract.
    for (const char* expected : {"Gadget", "Transform", "TurboGadget", "Witness"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}
