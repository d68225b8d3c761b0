/*
 * Checks the order, snapshot and removal rules of Event. Listeners are added as a component with a
 * method, or as a plain callable, whose returned id can be used to remove it. Invoke calls them
 * with a value, and the tests read the outcome from a shared list of strings, each made of a label
 * and that value.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "tests/support/World.h"

namespace {

// Records what it hears; two of its methods also change the event while it is being raised, for
// which source must be set.
class Listener : public engine::Component {
public:
    std::vector<std::string>* out = nullptr;
    std::string label;
    engine::Event<int>* source = nullptr;
    void Hear(int v) { out->push_back(label + std::to_string(v)); }
    void HearAndLeave(int v) {
        Hear(v);
        source->RemoveListener(this, &Listener::HearAndLeave);
    }
    // Adds one more Hear on each call, so the list of listeners grows with each raise.
    void HearAndInvite(int v) {
        Hear(v);
        source->AddListener(this, &Listener::Hear);
    }
};

}  // namespace

TEST(Events, ListenersRunInOrderOfAdding) {
    World w;
    std::vector<std::string> out;
    engine::Event<int> e;
    auto* a = w.Create()->AddComponent<Listener>();
    auto* b = w.Create()->AddComponent<Listener>();
    a->out = b->out = &out;
    a->label = "a";
    b->label = "b";
    // Added in the reverse of the order of creation, to show that only the adding counts.
    e.AddListener(b, &Listener::Hear);
    e.AddListener(a, &Listener::Hear);
    e.AddListener([&out](int v) { out.push_back("f" + std::to_string(v)); });
    e.Invoke(7);
    EXPECT_EQ(out, (std::vector<std::string>{"b7", "a7", "f7"}));
}

TEST(Events, RaisingWorksOnASnapshot) {
    World w;
    std::vector<std::string> out;
    engine::Event<int> e;
    auto* a = w.Create()->AddComponent<Listener>();
    a->out = &out;
    a->label = "a";
    a->source = &e;
    e.AddListener(a, &Listener::HearAndLeave);
    e.AddListener(a, &Listener::HearAndInvite);
    // Both original listeners run. Afterwards the list is HearAndInvite, Hear; the second raise
    // calls those two, and the Hear it adds in turn has to wait.
    e.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "a1"}));
    out.clear();
    e.Invoke(2);  // the leaver is gone, the invitee has joined
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "a2"}));
}

TEST(Events, RemovalMatchesTargetAndMethodAndTakesTheLastAdded) {
    World w;
    std::vector<std::string> out;
    engine::Event<int> e;
    auto* a = w.Create()->AddComponent<Listener>();
    auto* b = w.Create()->AddComponent<Listener>();
    a->out = b->out = &out;
    a->label = "a";
    b->label = "b";
    e.AddListener(a, &Listener::Hear);
    e.AddListener(b, &Listener::Hear);
    e.AddListener(a, &Listener::Hear);
    e.RemoveListener(a, &Listener::HearAndLeave);  // not added: nothing happens
    // Leaves a, b. Taking the first match instead would leave b, a, and the lines would come out
    // the other way round.
    e.RemoveListener(a, &Listener::Hear);
    e.Invoke(3);
    EXPECT_EQ(out, (std::vector<std::string>{"a3", "b3"}));
}

TEST(Events, ADestroyedListenerIsSkipped) {
    World w;
    std::vector<std::string> out;
    engine::Event<int> e;
    auto* a = w.Create()->AddComponent<Listener>();
    a->out = &out;
    e.AddListener(a, &Listener::Hear);
    w.scene().Destroy(a->gameObject());
    // Destruction takes effect at the end of a frame, so one has to pass before the raise. The
    // listener was not removed by hand.
    w.Frames(1);
    e.Invoke(4);
    EXPECT_TRUE(out.empty());
}

TEST(Events, NestedRaisesEachSeeTheListenersAtTheirStartAndRemovalsHoldForAll) {
    std::vector<std::string> out;
    engine::Event<int> e;
    bool nested = false;
    bool joined = false;
    // Captured by reference below, because the id is known only once the third listener has been
    // added.
    engine::ListenerId last = 0;
    e.AddListener([&](int v) {
        out.push_back("a" + std::to_string(v));
        // Raises again only the first time; without this the calls would nest without end.
        if (nested) return;
        nested = true;
        e.Invoke(v + 1);
    });
    e.AddListener([&](int v) {
        out.push_back("b" + std::to_string(v));
        // Runs in both raises; the second time the id is already gone and nothing happens.
        e.RemoveListener(last);
        if (joined) return;
        joined = true;
        e.AddListener([&out](int w) { out.push_back("d" + std::to_string(w)); });
    });
    last = e.AddListener([&out](int v) { out.push_back("c" + std::to_string(v)); });
    e.Invoke(1);
    // The inner raise removed c before either raise reached it; d joined too late for both.
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    // a, b and d: c was removed and d was added just once.
    EXPECT_EQ(e.ListenerCount(), 3u);
    out.clear();
    e.Invoke(5);
    EXPECT_EQ(out, (std::vector<std::string>{"a5", "b5", "d5"}));
}
