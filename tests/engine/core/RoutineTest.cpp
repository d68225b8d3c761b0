/*
 * Checks routines, the coroutines a component starts: StartRoutine runs them to their first await,
 * and the loop resumes them when time, a frame, a fixed step or a condition allows. Runner logs a
 * line after its awaits, so the log shows how far each routine got and in what order. The
 * scheduler's count shows whether finished or stopped routines are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

namespace {

class Runner : public engine::Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    engine::Routine Steps() {
        log.push_back("begin");
        co_await engine::Wait(0.5f);
        log.push_back("after wait");
        co_await engine::NextFrame();
        log.push_back("next frame");
        co_await engine::WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    engine::Routine Real() {
        co_await engine::WaitRealtime(0.1f);
        log.push_back("real");
    }
    engine::Routine Fixed() {
        co_await engine::NextFixedStep();
        log.push_back("fixed");
    }
    engine::Routine StopsItself() {
        log.push_back("before");
        // Control comes back here and the body runs on to its next await, but it is not resumed
        // from there.
        StopAllRoutines();
        co_await engine::NextFrame();
        log.push_back("never");
    }
};
ENGINE_COMPONENT(Runner, engine::Component) {}

}  // namespace

TEST(Routines, RunToTheFirstAwaitAtOnceThenResumeFromTheLoop) {
    World w;
    auto* r = w.Create()->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    // This stops 0.02 s short of the 0.5 s wait; the next advance completes it.
    w.Advance(0.48);
    EXPECT_EQ(r->log.size(), 1u);
    w.Advance(0.02);
    EXPECT_EQ(r->log.back(), "after wait");
    w.Frames(1);
    EXPECT_EQ(r->log.back(), "next frame");
    w.Frames(5);
    EXPECT_EQ(r->log.back(), "next frame");
    r->flag = true;
    w.Frames(1);
    EXPECT_EQ(r->log.back(), "flag");
    EXPECT_EQ(engine::Runtime::scheduler().RoutineCount(), 0u);
}

TEST(Routines, TimeScaleZeroHoldsAllButRealTimeWaits) {
    World w;
    auto* r = w.Create()->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    r->StartRoutine(r->Real());
    r->StartRoutine(r->Fixed());
    engine::Time::SetTimeScale(0);
    w.Advance(1.0);
    // With no game time passing, the scaled wait and the fixed step both hold, while the 0.1 s of
    // real time runs out.
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "real"}));
    engine::Time::SetTimeScale(1);
    w.Advance(0.5);
    // A fixed step comes well before the 0.5 s wait ends. That wait ends at the end of this
    // advance, so "next frame" is not logged yet.
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "real", "fixed", "after wait"}));
}

TEST(Routines, DeactivationStopsThemAndInactiveObjectsCannotStartThem) {
    World w;
    auto* r = w.Create("R")->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    r->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Runtime::scheduler().RoutineCount(), 0u);
    // Zero means no routine was started. The body of this second Steps() does not run at all,
    // which is why the log below holds a single "begin".
    EXPECT_EQ(r->StartRoutine(r->Steps()), 0u);
    EXPECT_TRUE(w.Logged("Routine couldn't be started because the game object 'R' is inactive!"));
    r->gameObject()->SetActive(true);
    w.Advance(1.0);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
}

TEST(Routines, StopFromInsideAndStopById) {
    World w;
    auto* r = w.Create()->AddComponent<Runner>();
    r->StartRoutine(r->StopsItself());
    w.Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"before"}));
    auto id = r->StartRoutine(r->Steps());
    r->StopRoutine(id);
    w.Advance(1.0);
    EXPECT_EQ(r->log, (std::vector<std::string>{"before", "begin"}));
}

TEST(Routines, DestroyingTheComponentEndsThem) {
    World w;
    auto* r = w.Create()->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    w.scene().Destroy(r->gameObject());
    w.Frames(1);
    EXPECT_EQ(engine::Runtime::scheduler().RoutineCount(), 0u);
}

TEST(Routines, EndingOneComponentsRoutinesLeavesTheOthersRunning) {
    World w;
    auto* a = w.Create("A")->AddComponent<Runner>();
    auto* b = w.Create("B")->AddComponent<Runner>();
    auto* c = w.Create("C")->AddComponent<Runner>();
    a->StartRoutine(a->Steps());
    b->StartRoutine(b->Steps());
    b->StartRoutine(b->Fixed());
    c->StartRoutine(c->Steps());
    a->gameObject()->SetActive(false);
    // This destroys just the component, while a's whole object was switched off: two ways of
    // ending routines on either side of b's.
    w.scene().Destroy(c);
    w.Advance(1.0);
    EXPECT_EQ(b->log, (std::vector<std::string>{"begin", "fixed", "after wait", "next frame"}));
    // The one left is b's Steps, waiting for a flag that stays false.
    EXPECT_EQ(engine::Runtime::scheduler().RoutineCount(), 1u);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Runtime::scheduler().RoutineCount(), 0u);
}
