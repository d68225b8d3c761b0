// One frame of the loop with many live components, and with many pending timers. Reports the
// cost per component and per timer; compare the rows to see whether it grows linearly.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void Tick() { angle -= 1.0f; }
};

ENGINE_COMPONENT(Spinner, engine::Component) { t.Method("Tick", &Spinner::Tick); }

struct Loop {
    std::unique_ptr<engine::Scene> scene;
    std::vector<Spinner*> spinners;

    explicit Loop(int count) {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        scene = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene.get());
        engine::Scene::Batch batch(*scene);
        // Ten components an object, as on a fitted ship.
        for (int i = 0; i < count; i += 10) {
            engine::GameObject* go = scene->CreateGameObject("Ship");
            for (int c = 0; c < 10 && i + c < count; ++c) spinners.push_back(go->AddComponent<Spinner>());
        }
    }
    ~Loop() {
        scene.reset();
        engine::Runtime::Reset();
    }
};

void BM_FrameWithComponents(benchmark::State& state) {
    Loop loop(static_cast<int>(state.range(0)));
    engine::Runtime::Frame(0.02);
    for (auto _ : state) engine::Runtime::Frame(0.02);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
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

}  // namespace

BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithPendingTimers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiringTimers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
