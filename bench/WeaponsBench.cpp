// Weapons under load, one 60 Hz frame of the whole loop at a time: 2,000 bolts in flight, each with
// its hit scan, and 200 missiles steering at moving targets; ms per frame is the time column. Then
// a gun firing steadily from its pool into a wall (every bolt hits, detonates and throws a pooled
// spark): bytes_per_shot counts what the allocator hands out per shot once the pools have grown,
// which should be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Trackable.h"
#include "game/core/VehicleEngines3D.h"
#include "game/pooling/PoolManager.h"
#include "game/weapons/CollisionScanner.h"
#include "game/weapons/DeactivateAfterLifetime.h"
#include "game/weapons/Detonator.h"
#include "game/weapons/MissileGuidanceSystem.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/RigidbodyMover.h"
#include "game/weapons/TargetLeader.h"

namespace {

// Every allocation of the process, counted: the figure the steady-fire case reports.
std::atomic<std::size_t> allocatedBytes{0};

// Out of line, so the compiler pairs the replaced new and delete rather than malloc with delete.
[[gnu::noinline]] void* Take(std::size_t size) {
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void Give(void* p) { std::free(p); }

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Take(size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }

namespace {

using namespace Ostra::Fleetline;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

struct Arena {
    std::unique_ptr<engine::Scene> scene;
    engine::Scene templates{"Templates", true};

    Arena() {
        engine::Log::SetConsole(false);
        engine::ResetAll();
        scene = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene.get());
    }
    ~Arena() {
        scene.reset();
        engine::ResetAll();
    }

    engine::GameObject* Bolt(float speed, float lifeTime) {
        engine::GameObject* spark = templates.CreateGameObject("Spark");
        spark->AddComponent<DeactivateAfterLifetime>()->lifeTime = 0.1f;
        engine::GameObject* bolt = templates.CreateGameObject("Bolt");
        bolt->AddComponent<engine::Rigidbody>()->useGravity = false;
        bolt->AddComponent<Projectile>();
        bolt->AddComponent<RigidbodyMover>()->velocity = {0, 0, speed};
        bolt->AddComponent<CollisionScanner>();
        auto* detonator = bolt->AddComponent<Detonator>();
        detonator->explosionTemplate = spark;
        detonator->usePoolManager = true;
        detonator->detonateAfterLifetime = true;
        detonator->lifeTime = lifeTime;
        templates.CreateGameObject("Glow", bolt->transform());
        detonator->visibleObjects.emplace_back(bolt->transform()->GetChild(0)->gameObject());
        return bolt;
    }

    void Wall(Vector3 at) {
        engine::GameObject* wall = scene->CreateGameObject("Wall");
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->size = {400, 400, 1};
    }
};

void BM_BoltsInFlight(benchmark::State& state) {
    Arena arena;
    engine::GameObject* bolt = arena.Bolt(300, 1e9f);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // A grid of shots flying side by side, far from anything they could hit.
        const Vector3 at(static_cast<float>(i % 50) * 4, static_cast<float>(i / 50) * 4, 0);
        engine::Instantiate(bolt, at, engine::QuaternionIdentity);
    }
    engine::Runtime::Frame(kFrame);
    for (auto _ : state) engine::Runtime::Frame(kFrame);
    state.counters["bolts"] = count;
}
BENCHMARK(BM_BoltsInFlight)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_MissilesGuiding(benchmark::State& state) {
    Arena arena;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Scene::Batch batch(*arena.scene);
        engine::GameObject* target = arena.scene->CreateGameObject("Target");
        target->transform()->SetPosition({static_cast<float>(i) * 20, 0, 800});
        auto* trackable = target->AddComponent<Trackable>();
        auto* targetBody = target->AddComponent<engine::Rigidbody>();
        targetBody->useGravity = false;
        targetBody->drag = 0;
        engine::GameObject* missile = arena.scene->CreateGameObject("Missile");
        missile->transform()->SetPosition({static_cast<float>(i) * 20, 0, 0});
        auto* body = missile->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->drag = 1;
        auto* engines = missile->AddComponent<VehicleEngines3D>();
        auto* leader = missile->AddComponent<TargetLeader>();
        auto* guidance = missile->AddComponent<MissileGuidanceSystem>();
        guidance->engines = engines;
        guidance->targetLeader = leader;
        guidance->steeringPIDController.controllerXAxis.proportionalCoefficient = 0.1f;
        guidance->steeringPIDController.controllerYAxis.proportionalCoefficient = 0.1f;
        leader->SetTarget(trackable);
    }
    engine::Runtime::Frame(kFrame);
    for (auto _ : state) engine::Runtime::Frame(kFrame);
    state.counters["missiles"] = count;
}
BENCHMARK(BM_MissilesGuiding)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_SteadyFire(benchmark::State& state) {
    Arena arena;
    arena.scene->CreateGameObject("Pools")->AddComponent<Ostra::Pooling::PoolManager>();
    arena.Wall({0, 0, 60});
    ProjectileLauncher* gun = nullptr;
    {
        engine::Scene::Batch batch(*arena.scene);
        gun = arena.scene->CreateGameObject("Gun")->AddComponent<ProjectileLauncher>();
        gun->projectileTemplate = arena.Bolt(900, 2);
        gun->fireInterval = 0.05f;
        gun->usePoolManager = true;
    }
    long long shots = 0;
    gun->onProjectileLaunched.AddListener([&shots](engine::GameObject*) { ++shots; });
    gun->StartTriggering();
    // Long enough for the pools to reach what steady fire keeps in use.
    for (int i = 0; i < 600; ++i) engine::Runtime::Frame(kFrame);
    const long long shotsBefore = shots;
    const std::size_t bytesBefore = allocatedBytes.load();
    for (auto _ : state) engine::Runtime::Frame(kFrame);
    const long long fired = shots - shotsBefore;
    state.counters["shots"] = static_cast<double>(fired);
    state.counters["bytes_per_shot"] =
        fired > 0 ? static_cast<double>(allocatedBytes.load() - bytesBefore) / static_cast<double>(fired) : 0.0;
}
BENCHMARK(BM_SteadyFire)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
