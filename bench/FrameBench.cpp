// One frame of the loop with many live components: all busy, with ships destroyed and spawned each
// frame, and mostly idle; then with many pending timers; and one event raise. Reports the cost per
// component, timer and listener; compare the rows to see whether it grows linearly, and the three
// frame cases at one size to see what churn and idle components cost beside the plain frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void Tick() { angle -= 1.0f; }
    void Hear(float amount) { angle += amount; }
};

// A component with no per-frame hook, like most parts of a fitted ship.
class Fitting : public engine::Component {
public:
    float mass = 1;
};

ENGINE_COMPONENT(Spinner, engine::Component) { t.Method("Tick", &Spinner::Tick); }
ENGINE_COMPONENT(Fitting, engine::Component) { t.Field("mass", &Fitting::mass); }

constexpr int kPerShip = 10;
constexpr int kShipsPerFrame = 200;

struct Loop {
    std::unique_ptr<engine::Scene> scene;
    std::vector<Spinner*> spinners;

    std::deque<engine::GameObject*> ships;

    // `count` busy components, ten an object as on a fitted ship.
    explicit Loop(int count) {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        scene = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene.get());
        engine::Scene::Batch batch(*scene);
        for (int i = 0; i < count; i += kPerShip) SpawnShip(std::min(kPerShip, count - i));
    }

    // As a template is instantiated: the ship is complete before it wakes.
    void SpawnShip(int components) {
        engine::Scene::Batch batch(*scene);
        engine::GameObject* go = scene->CreateGameObject("Ship");
        for (int c = 0; c < components; ++c) spinners.push_back(go->AddComponent<Spinner>());
        ships.push_back(go);
    }

    // The oldest ships go, as many new ones arrive.
    void Replace(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Destroy(ships.front());
            ships.pop_front();
        }
        spinners.clear();
        for (int i = 0; i < count; ++i) SpawnShip(kPerShip);
    }
    ~Loop() {
        scene.reset();
        engine::Runtime::Reset();
    }
};

void CountPerComponent(benchmark::State& state) {
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void BM_FrameWithComponents(benchmark::State& state) {
    Loop loop(static_cast<int>(state.range(0)));
    engine::Runtime::Frame(0.02);
    for (auto _ : state) engine::Runtime::Frame(0.02);
    CountPerComponent(state);
}

// The live count stays at N: each frame 200 ships of ten components go and 200 arrive.
void BM_FrameWithDestroys(benchmark::State& state) {
    Loop loop(static_cast<int>(state.range(0)));
    engine::Runtime::Frame(0.02);
    for (auto _ : state) {
        loop.Replace(kShipsPerFrame);
        engine::Runtime::Frame(0.02);
    }
    CountPerComponent(state);
}

// Nine in ten components cost nothing a frame: of each pair of ships, one is fitted with two busy
// components and eight idle ones, the other is a deactivated wreck of ten busy ones.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loop loop(0);
    {
        engine::Scene::Batch batch(*loop.scene);
        for (int i = 0; i < count; i += 2 * kPerShip) {
            engine::GameObject* fitted = loop.scene->CreateGameObject("Ship");
            for (int c = 0; c < kPerShip; ++c) {
                if (c < 2)
                    fitted->AddComponent<Spinner>();
                else
                    fitted->AddComponent<Fitting>();
            }
            engine::GameObject* wreck = loop.scene->CreateGameObject("Wreck");
            for (int c = 0; c < kPerShip; ++c) wreck->AddComponent<Spinner>();
            wreck->SetActive(false);
        }
    }
    engine::Runtime::Frame(0.02);
    for (auto _ : state) engine::Runtime::Frame(0.02);
    CountPerComponent(state);
}

void BM_FrameWithPendingTimers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loop loop(count / 100 + 1);
    // Timers that stay pending: spread over the next hour, so a frame sees them all waiting.
    for (int i = 0; i < count; ++i)
        loop.spinners[i % loop.spinners.size()]->Invoke("Tick", 3600.0f + static_cast<float>(i % 977));
    engine::Runtime::Frame(0.02);
    for (auto _ : state) engine::Runtime::Frame(0.02);
    state.counters["ns_per_timer"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FiringTimers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loop loop(count / 100 + 1);
    for (int i = 0; i < count; ++i) loop.spinners[i % loop.spinners.size()]->InvokeRepeating("Tick", 0.02f, 0.02f);
    engine::Runtime::Frame(0.02);
    for (auto _ : state) engine::Runtime::Frame(0.02);
    state.counters["ns_per_timer"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One raise of an event with N member listeners, as a ship's damage event with its HUD, radar and
// AI parts listening.
void BM_RaiseEvent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loop loop(count);
    engine::Event<float> hit;
    for (Spinner* s : loop.spinners) hit.AddListener(s, &Spinner::Hear);
    for (auto _ : state) hit.Invoke(1.0f);
    state.counters["ns_per_listener"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithDestroys)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithPendingTimers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaiseEvent)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FiringTimers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
