// One frame of a battle between AI fighters from the shipped templates, half a side: radar, target
// selection, behaviours, engines and physics (and the weapons the templates carry). The argument is
// the number of ships; the counter per_ship is the frame's cost per ship, which should stay
// about flat from 50 to 800 ships.
//
// The ships fight in groups of 50 (25 a side, 800 units apart) spread over a lattice wider than a
// radar's range, so each radar sees about as many ships at every size: what grows with the total is
// only what does not depend on density (the registry's grid, the frame loop).
//
// The counter peak_rss_MB is the process's peak resident memory over the battle, set-up and every
// frame timed; the first repetition's is the one a fresh process would see (later ones start from
// what the allocator kept of the ones before).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/ResidentMemory.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Rotation.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"
#include "game/radar/TrackableSceneManager.h"

namespace {

constexpr int kGroup = 50;
constexpr float kGroupSpacing = 15000;  // beyond a radar's 5000 units, and its grid's neighbours
constexpr double kFrame = 0.02;

class Battle {
public:
    explicit Battle(int ships) {
        engine::ResetAll();
        engine::Log::SetConsole(false);
        engine::Random::Seed(7);
        scene_ = std::make_unique<engine::Scene>("Battle");
        engine::Runtime::AddScene(scene_.get());
        scene_->CreateGameObject("Registry")->AddComponent<Ostra::Fleetline::Radar::TrackableSceneManager>();
        const int groups = (ships + kGroup - 1) / kGroup;
        const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(groups))));
        for (int i = 0; i < ships; ++i) {
            const int g = i / kGroup;
            const engine::Vector3 centre{static_cast<float>(g % side), static_cast<float>(g / side % side),
                                         static_cast<float>(g / (side * side))};
            const bool friendly = i % 2 == 0;
            const int slot = (i % kGroup) / 2;
            const engine::Vector3 place{static_cast<float>(slot % 5) * 40 - 80, static_cast<float>(slot / 5) * 40 - 80,
                                        friendly ? -400.0f : 400.0f};
            Spawn(friendly, centre * kGroupSpacing + place);
        }
        // Past the radar's registration and into the fight.
        for (int f = 0; f < 100; ++f) engine::Runtime::Frame(kFrame);
    }
    ~Battle() {
        scene_.reset();
        engine::ResetAll();
    }

private:
    void Spawn(bool friendly, engine::Vector3 at) {
        const engine::Quaternion rotation = engine::AngleAxis(friendly ? 0.0f : 180.0f, {0, 1, 0});
        engine::GameObject* pilot = engine::Instantiate(
            engine::Resources::Load(friendly ? "SpaceObjects/FriendlyGameAgent" : "SpaceObjects/EnemyGameAgent"), at, rotation);
        engine::GameObject* ship = engine::Instantiate(
            engine::Resources::Load(friendly ? "SpaceObjects/SpacefighterFriendly" : "SpaceObjects/SpacefighterEnemy0"), at,
            rotation);
        if (pilot && ship)
            pilot->GetComponent<Ostra::Fleetline::GameAgent>()->EnterVehicle(ship->GetComponent<Ostra::Fleetline::Vehicle>());
    }

    std::unique_ptr<engine::Scene> scene_;
};

void BM_Battle(benchmark::State& state) {
    const int ships = static_cast<int>(state.range(0));
    bench::ResetPeak();
    Battle battle(ships);
    for (auto _ : state) engine::Runtime::Frame(kFrame);
    const long long peak = bench::PeakResidentKiB();
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024;
    state.counters["per_ship"] =
        benchmark::Counter(static_cast<double>(ships), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same stretch of every battle, 2 s to 7 s of game time: left to run as long as it likes, a small
// battle would be timed mostly after its losses, with fewer ships alive.
BENCHMARK(BM_Battle)->Arg(50)->Arg(200)->Arg(800)->Iterations(250)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
