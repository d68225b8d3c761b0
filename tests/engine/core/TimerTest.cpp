/*
 * Checks calls scheduled by method name: when they fall due, in what order they run, and what
 * cancels, freezes or ends them. The probe writes each call to a journal, and the tests count its
 * lines after moving the world's time forward. The scheduler's pending list shows what is still to
 * come.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/World.h"

namespace {

struct JournalFirst {
    Journal journal;  // outlives the world, whose teardown still reports OnDisable
};

// Bases are destroyed in reverse order, so JournalFirst must stay ahead of World for the journal
// to survive the teardown.
struct Timed : JournalFirst, World {
    Probe* probe;
    Timed() {
        probe = World::Create("P")->AddComponent<Probe>();
        // AddComponent has already woken the probe, so its Awake is not in the journal.
        probe->journal = &journal;
        probe->label = "p";
    }
    // Matches whole lines, label included: "p.Ping" counts, "Ping" alone would not.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(), line));
    }
};

}  // namespace

TEST(Timers, InvokeRunsOnceAtItsDueTime) {
    Timed w;
    w.probe->Invoke("Ping", 3.2f);
    EXPECT_TRUE(w.probe->IsInvoking("Ping"));
    w.Advance(3.18);
    EXPECT_EQ(w.Count("p.Ping"), 0);
    w.Advance(0.02);
    EXPECT_EQ(w.Count("p.Ping"), 1);
    EXPECT_NEAR(engine::Time::time(), 3.2, 1e-4);
    EXPECT_FALSE(w.probe->IsInvoking("Ping"));
    w.Advance(5);
    EXPECT_EQ(w.Count("p.Ping"), 1);
}

TEST(Timers, RepeatingCallsKeepTheirRhythmAndCancelStopsThem) {
    Timed w;
    w.probe->InvokeRepeating("Ping", 0.2f, 3.0f);
    w.Advance(9.3);
    EXPECT_EQ(w.Count("p.Ping"), 4);  // 0.2, 3.2, 6.2, 9.2
    w.probe->CancelInvoke("Ping");
    EXPECT_FALSE(w.probe->IsInvoking());
    w.Advance(10);
    EXPECT_EQ(w.Count("p.Ping"), 4);
}

TEST(Timers, CallsDueInOneTickRunByDueTimeThenBySchedulingOrder) {
    Timed w;
    // Scheduled first but due last. The two calls at 0.3 tie, so Ping, scheduled earlier, goes
    // ahead of Count. Invoke passes no argument, and Count then receives 0.
    w.probe->Invoke("Count", 0.5f);
    w.probe->Invoke("Ping", 0.3f);
    w.probe->Invoke("Count", 0.3f);
    w.Advance(1.0);
    std::vector<std::string> calls;
    for (const auto& line : w.journal.lines)
        if (line.starts_with("p.Ping") || line.starts_with("p.Count")) calls.push_back(line);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Ping", "p.Count 0", "p.Count 0"}));
    auto pending = engine::Runtime::scheduler().Pending();
    EXPECT_TRUE(pending.empty());
}

TEST(Timers, PendingListsWhatIsScheduledInRunOrder) {
    Timed w;
    w.probe->Invoke("Ping", 2.0f);
    w.probe->InvokeRepeating("Count", 1.0f, 0.5f);
    auto pending = engine::Runtime::scheduler().Pending();
    ASSERT_EQ(pending.size(), 2u);
    // Count was scheduled second but is due at 1.0, ahead of Ping at 2.0.
    EXPECT_EQ(pending[0].method, "Count");
    EXPECT_NEAR(pending[0].due, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(pending[0].interval, 0.5f);
    EXPECT_EQ(pending[1].method, "Ping");
    // A negative interval marks a call that does not repeat.
    EXPECT_LT(pending[1].interval, 0);
}

class Rescheduler : public engine::Component {
public:
    int calls = 0;
    void Again() {
        ++calls;
        // Schedules itself from inside its own call. If a zero delay ran in the same tick, that
        // tick would not end.
        Invoke("Again", 0);
    }
};
ENGINE_COMPONENT(Rescheduler, engine::Component) { t.Method("Again", &Rescheduler::Again); }

TEST(Timers, ADelayOfZeroRunsAtTheNextTickNeverInsideTheCall) {
    World w;
    auto* r = w.Create()->AddComponent<Rescheduler>();
    r->Invoke("Again", 0);
    EXPECT_EQ(r->calls, 0);
    w.Frames(1);
    EXPECT_EQ(r->calls, 1);
    w.Frames(3);
    EXPECT_EQ(r->calls, 4);
}

TEST(Timers, KeepRunningWhileDisabledOrInactiveButDieWithTheComponent) {
    Timed w;
    w.probe->InvokeRepeating("Ping", 0.1f, 0.1f);
    w.probe->SetEnabled(false);
    w.Advance(0.3);
    w.probe->gameObject()->SetActive(false);
    w.Advance(0.2);
    // Three calls in the 0.3 s while disabled and two more in the 0.2 s while inactive.
    EXPECT_EQ(w.Count("p.Ping"), 5);
    w.scene().Destroy(w.probe->gameObject());
    w.Advance(1.0);
    EXPECT_EQ(engine::Runtime::scheduler().PendingCount(), 0u);
}

TEST(Timers, TimeScaleZeroFreezesThem) {
    Timed w;
    // Already due at once, yet it must wait until time moves again.
    w.probe->Invoke("Ping", 0.0f);
    engine::Time::SetTimeScale(0);
    w.Advance(2.0);
    EXPECT_EQ(w.Count("p.Ping"), 0);
    engine::Time::SetTimeScale(1);
    w.Frames(1);
    EXPECT_EQ(w.Count("p.Ping"), 1);
}

TEST(Timers, UnknownMethodIsAnErrorAndNothingIsScheduled) {
    Timed w;
    w.probe->Invoke("Nope", 1.0f);
    EXPECT_FALSE(w.probe->IsInvoking());
    EXPECT_TRUE(w.Logged("Trying to Invoke method: Probe.Nope couldn't be called."));
}
