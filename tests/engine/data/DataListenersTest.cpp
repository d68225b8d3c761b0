// Listeners wired by name: from data or from code, removed by target, method and bound argument.
#include <gtest/gtest.h>

#include "engine/data/DataListeners.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixture.h"
#include "tests/engine/data/Gadget.h"

namespace {

// Trigger comes before Target in the list, so its listeners name an object that is defined later.
// "Target/Turbo" reaches a child by path, and asking for "Gadget" there finds the derived
// TurboGadget. In onCount, "Count" appears once without an argument and once with 5, to tell the
// event's own value from a bound one.
const char* kWired = R"({"objects": [
  {"name": "Trigger", "components": [{"type": "Gadget", "fields": {
    "onFire": [
      {"object": "Target", "component": "Gadget", "method": "Ping"},
      {"object": "Target", "component": "Gadget", "method": "Count", "argument": 3},
      {"object": "Target", "component": "Gadget", "method": "Scale", "argument": 0.5},
      {"object": "Target", "component": "Gadget", "method": "Arm", "argument": true},
      {"object": "Target", "component": "Gadget", "method": "Say", "argument": "fire"},
      {"object": "Target", "component": "Gadget", "method": "Aim", "argument": "Trigger"},
      {"object": "Target/Turbo", "component": "Gadget", "method": "Count", "argument": 1}
    ],
    "onCount": [
      {"object": "Target", "component": "Gadget", "method": "Say", "argument": "counted"},
      {"object": "Target", "component": "Gadget", "method": "Count"},
      {"object": "Target", "component": "Gadget", "method": "Count", "argument": 5}
    ],
    "onReport": [{"object": "Target", "component": "Gadget", "method": "Report"}]
  }}]},
  {"name": "Target", "components": [{"type": "Gadget"}],
   "children": [{"name": "Turbo", "components": [{"type": "TurboGadget"}]}]}
]})";

class DataListenersTest : public DataTest {
protected:
    void SetUp() override {
        content.Write("scenes/Wired.json", kWired);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Wired"));
        // Root returns null for a name it does not find and the result is used at once, so these
        // names must match kWired.
        trigger = Root("Trigger")->GetComponent<Gadget>();
        target = Root("Target")->GetComponent<Gadget>();
        turbo = Root("Target")->transform()->Find("Turbo")->gameObject()->GetComponent<TurboGadget>();
        // Loading the scene has already written lifecycle entries such as "OnEnable". They are
        // dropped so that the tests compare method calls alone.
        target->journal.clear();
        turbo->journal.clear();
    }
    Gadget* trigger = nullptr;
    Gadget* target = nullptr;
    TurboGadget* turbo = nullptr;
};

}  // namespace

TEST_F(DataListenersTest, CallTheirMethodsWithTheBoundArgumentInOrder) {
    trigger->onFire.Invoke();
    // Six of the seven onFire listeners write to this journal, in the order of the data.
    // std::to_string prints a float with six decimals, so 0.5 reads "0.500000". Aim is given the
    // object named "Trigger" and writes down its name.
    EXPECT_EQ(target->journal, (std::vector<std::string>{"Ping", "Count 3", "Scale 0.500000", "Arm on", "Say fire",
                                                         "Aim Trigger"}));
    EXPECT_EQ(turbo->journal, (std::vector<std::string>{"Count 1"}));  // found as a Gadget
    target->journal.clear();
    trigger->onCount.Invoke(42);
    // Say keeps its bound text, the Count without an argument receives the event's 42, and the
    // last Count receives its bound 5 instead of 42.
    EXPECT_EQ(target->journal, (std::vector<std::string>{"Say counted", "Count 42", "Count 5"}));
}

TEST_F(DataListenersTest, AMethodTakingTheEventsArgumentsIsHandedThemWithoutABoundOne) {
    trigger->onReport.Invoke("hit", engine::Vector3(7, 0, 0));
    // Report writes only the x of the vector, cut to an int, so (7, 0, 0) reads "at 7".
    EXPECT_EQ(target->journal, (std::vector<std::string>{"Report hit at 7"}));
    target->journal.clear();
    // Only the very types: an int event hands nothing on to a float method.
    EXPECT_FALSE(engine::DataListeners::Add(*trigger, "onCount", *turbo, "Scale"));
    // onFire carries no arguments, so there is nothing to fill Report's two parameters.
    EXPECT_FALSE(engine::DataListeners::Add(*trigger, "onFire", *turbo, "Report"));
    EXPECT_TRUE(engine::DataListeners::Add(*trigger, "onReport", *turbo, "Report"));
    trigger->onReport.Invoke("miss", engine::Vector3(2, 0, 0));
    EXPECT_EQ(turbo->journal, (std::vector<std::string>{"Report miss at 2"}));
    // A call by name alone has no event behind it to supply the text and the vector, so it fails.
    EXPECT_FALSE(turbo->CallMethod("Report"));
}

// The first three removals each miss in one respect: Count is bound to 3 and not 4, Ping is wired
// to target and not turbo, and Scale is bound to 0.5 and not 3. The two that match take away only
// their own entries, so turbo's Count with 1 still runs.
TEST_F(DataListenersTest, RemovalMatchesTargetMethodAndArgument) {
    EXPECT_FALSE(engine::DataListeners::Remove(*trigger, "onFire", *target, "Count", 4));
    EXPECT_FALSE(engine::DataListeners::Remove(*trigger, "onFire", *turbo, "Ping"));
    EXPECT_FALSE(engine::DataListeners::Remove(*trigger, "onFire", *target, "Scale", 3));
    EXPECT_TRUE(engine::DataListeners::Remove(*trigger, "onFire", *target, "Count", 3));
    EXPECT_TRUE(engine::DataListeners::Remove(*trigger, "onFire", *target, "Say", std::string("fire")));
    trigger->onFire.Invoke();
    EXPECT_EQ(target->journal, (std::vector<std::string>{"Ping", "Scale 0.500000", "Arm on", "Aim Trigger"}));
    EXPECT_EQ(turbo->journal, (std::vector<std::string>{"Count 1"}));
}

// The same target and method may be added twice with different arguments. Both run in the order
// added, and removing the one with 7 leaves the one with 8. The event's 0 reaches neither, since a
// bound argument takes its place.
TEST_F(DataListenersTest, CodeAddsAndRemovesThemTheSameWay) {
    ASSERT_TRUE(engine::DataListeners::Add(*trigger, "onCount", *turbo, "Count", 7));
    ASSERT_TRUE(engine::DataListeners::Add(*trigger, "onCount", *turbo, "Count", 8));
    trigger->onCount.Invoke(0);
    EXPECT_EQ(turbo->journal, (std::vector<std::string>{"Count 7", "Count 8"}));
    EXPECT_TRUE(engine::DataListeners::Remove(*trigger, "onCount", *turbo, "Count", 7));
    turbo->journal.clear();
    trigger->onCount.Invoke(0);
    EXPECT_EQ(turbo->journal, (std::vector<std::string>{"Count 8"}));
}

// "label" is a registered field but no event, so it is refused in the same words as the unknown
// "onFlash". Each refusal logs one line, and the lines are compared in the order of the calls.
TEST_F(DataListenersTest, RefuseWhatIsNotThere) {
    EXPECT_FALSE(engine::DataListeners::Add(*trigger, "onFlash", *target, "Ping"));
    EXPECT_FALSE(engine::DataListeners::Add(*trigger, "label", *target, "Ping"));
    EXPECT_FALSE(engine::DataListeners::Add(*trigger, "onFire", *target, "Pong"));
    EXPECT_FALSE(engine::DataListeners::Add(*trigger, "onFire", *target, "Count", std::string("x")));
    EXPECT_EQ(engine::Log::CapturedTexts(),
              (std::vector<std::string>{"No event onFlash on Gadget of Trigger", "No event label on Gadget of Trigger",
                                        "No method Pong on Gadget of Target", "Method Gadget.Count takes an int"}));
}

TEST_F(DataListenersTest, SkipATargetThatIsGone) {
    world.scene();  // the listeners live in the loaded scene
    // turbo must not be used after this, as its object is being destroyed.
    engine::SceneManager::ActiveScene()->Destroy(turbo->gameObject());
    world.Frames(1);
    trigger->onFire.Invoke();
    // Six of the seven onFire listeners aim at target. The seventh aimed at turbo, and the event
    // has to pass over it without stopping or failing.
    EXPECT_EQ(target->journal.size(), 6u);
}
