// The records of the core game model as data writes them: a game state's settings, a trigger's
// pacing and a tracking box, each field under its own name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/FieldTraitsOf.h"
#include "engine/data/ValueReader.h"
#include "game/core/Bounds.h"
#include "game/core/GameStateInstance.h"
#include "game/core/Trigger.h"

namespace {

using Ostra::Fleetline::Bounds;
using Ostra::Fleetline::GameState;
using Ostra::Fleetline::GameStateInstance;
using Ostra::Fleetline::Trigger;

// Starts from a value-initialised record, so a field the text doesn't mention keeps its default. A
// LoadError from the reader passes through to the caller, which the trigger test relies on.
template <class T>
T Read(const std::string& text) {
    T value{};
    engine::ReadValue(engine::Json::parse(text), &value, engine::TraitsOf<T>(), {"test", "", ""},
                      [](const engine::Json&, void*, const engine::FieldTraits&, const engine::Where&) {});
    return value;
}

// Ties a field's name in the data to the member it should set, so that one loop can test them all.
struct Flag {
    const char* name;
    bool GameStateInstance::*member;
};

// A flag is covered only if it has a row here, so a new one needs adding by hand.
const Flag kFlags[] = {
    {"freezeTimeOnEntry", &GameStateInstance::freezeTimeOnEntry},
    {"showCursor", &GameStateInstance::showCursor},
    {"centerCursorAtStart", &GameStateInstance::centerCursorAtStart},
    {"lockCursor", &GameStateInstance::lockCursor},
    {"restrictEntryStates", &GameStateInstance::restrictEntryStates},
    {"showMoreApps", &GameStateInstance::showMoreApps},
};

}  // namespace

// Each flag is set alone and all six are then read back. The address comparison is true only for
// the row being tested: with showCursor in the text, showCursor must be true and the other five
// false. Two names wired to one member would fail, and so would a flag that defaults to true.
TEST(CoreRecords, EachFlagOfAGameStateSetsItselfAndNoOther) {
    for (const Flag& flag : kFlags) {
        SCOPED_TRACE(flag.name);
        const auto entry = Read<GameStateInstance>(std::string("{\"") + flag.name + "\": true}");
        for (const Flag& other : kFlags) EXPECT_EQ(entry.*other.member, &other == &flag) << other.name;
    }
}

// States are written by name, both alone and in a list, and the list keeps its order.
TEST(CoreRecords, AGameStateReadsItsStateDelayAndOrigins) {
    const auto entry = Read<GameStateInstance>(
        R"({"gameState": "GameWin", "pauseBeforeEntry": 0.5, "allowedEntryStates": ["Gameplay", "Pause"]})");
    EXPECT_EQ(entry.gameState, GameState::GameWin);
    EXPECT_FLOAT_EQ(entry.pauseBeforeEntry, 0.5f);
    EXPECT_EQ(entry.allowedEntryStates, (std::vector<GameState>{GameState::Gameplay, GameState::Pause}));
}

// The pacing fields are open to data, but the three that track firing are not: naming one is a
// load error. Each is tried in a text of its own, so one refusal can't hide another.
TEST(CoreRecords, ATriggerReadsItsPacingAndLeavesItsFiringStateToTheCode) {
    const auto trigger = Read<Trigger>(R"({"triggerIndex": 1, "triggerSequentially": true, "triggerInterval": 0.25})");
    EXPECT_EQ(trigger.triggerIndex, 1);
    EXPECT_TRUE(trigger.triggerSequentially);
    EXPECT_FLOAT_EQ(trigger.triggerInterval, 0.25f);
    for (const char* state : {"lastTriggeredIndex", "lastTriggeredTime", "isTriggering"})
        EXPECT_THROW(Read<Trigger>(std::string("{\"") + state + "\": 1}"), engine::LoadError) << state;
}

// Six different numbers make a swapped axis or a mix-up of centre and extents show.
TEST(CoreRecords, ABoxReadsItsCentreAndExtents) {
    const auto box = Read<Bounds>(R"({"center": [1, 2, 3], "extents": [4, 5, 6]})");
    EXPECT_EQ(box.center, engine::Vector3(1, 2, 3));
    EXPECT_EQ(box.extents, engine::Vector3(4, 5, 6));
}
