// One physics step of a loose cloud of spheres, through the engine's physics (its whole fixed
// step: transforms in, forces and drag, Bullet, transforms out, contacts) and through bare Bullet
// with the same shapes, masses and settings. BM_Overhead steps both clouds side by
// side and reports ours / bare; compare the rows for how the cost grows with the body count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kDt = 0.02f;
constexpr float kRadius = 0.5f;
// Four units between neighbours on average: bodies meet now and then, most of the time not.
constexpr float kSpacing = 4.0f;
// Fast enough that no body ever falls asleep.
constexpr float kSpeed = 2.0f;

struct Start {
    btVector3 position;
    btVector3 velocity;
};

std::vector<Start> Cloud(int count) {
    std::mt19937 random(7);
    const float side = kSpacing * std::cbrt(static_cast<float>(count));
    std::uniform_real_distribution<float> place(-side / 2, side / 2);
    std::normal_distribution<float> heading(0, 1);
    std::vector<Start> cloud;
    for (int i = 0; i < count; ++i) {
        btVector3 direction(heading(random), heading(random), heading(random));
        direction.normalize();
        cloud.push_back({{place(random), place(random), place(random)}, direction * kSpeed});
    }
    return cloud;
}

class OurCloud {
public:
    explicit OurCloud(int count) {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Physics::Reset();
        engine::Physics::SetGravity(engine::Vector3(0));
        scene_ = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene_.get());
        engine::Scene::Batch batch(*scene_);
        for (const Start& s : Cloud(count)) {
            engine::GameObject* go = scene_->CreateGameObject("Body");
            go->transform()->SetPosition({s.position.x(), s.position.y(), s.position.z()});
            go->AddComponent<engine::SphereCollider>()->radius = kRadius;
            auto* body = go->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            body->angularDrag = 0;
            body->SetVelocity({s.velocity.x(), s.velocity.y(), s.velocity.z()});
        }
    }
    ~OurCloud() {
        scene_.reset();
        engine::Runtime::Reset();
        engine::Physics::Reset();
    }
    // The physics subsystem's step alone: the frame loop's passes over components are not physics.
    void Step() { engine::PhysicsWorld::Get().FixedStep(); }

private:
    std::unique_ptr<engine::Scene> scene_;
};

class BareCloud {
public:
    explicit BareCloud(int count)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, 0, 0));
        for (const Start& s : Cloud(count)) {
            shapes_.push_back(std::make_unique<btSphereShape>(kRadius));
            btVector3 inertia;
            shapes_.back()->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes_.back().get(), inertia);
            info.m_startWorldTransform.setOrigin(s.position);
            bodies_.push_back(std::make_unique<btRigidBody>(info));
            btRigidBody& body = *bodies_.back();
            body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
            body.setLinearVelocity(s.velocity);
            world_.addRigidBody(&body);
        }
    }
    ~BareCloud() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }
    void Step() { world_.stepSimulation(kDt, 0, kDt); }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btSphereShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

template <class C>
void BM_Step(benchmark::State& state) {
    C cloud(static_cast<int>(state.range(0)));
    cloud.Step();
    for (auto _ : state) cloud.Step();
    state.SetComplexityN(state.range(0));
    state.counters["ns_per_body"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Both clouds, stepped in turn so that they age alike and meet the same machine load.
void BM_Overhead(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OurCloud ours(count);
    BareCloud bare(count);
    ours.Step();
    bare.Step();
    double oursSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ours.Step();
        const auto t1 = std::chrono::steady_clock::now();
        bare.Step();
        const auto t2 = std::chrono::steady_clock::now();
        oursSeconds += Seconds(t1 - t0);
        bareSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t0));
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursSeconds / steps * 1e6;
    state.counters["bare_us"] = bareSeconds / steps * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? oursSeconds / bareSeconds : 0;
}

}  // namespace

BENCHMARK(BM_Step<OurCloud>)->Name("BM_StepOurs")->Arg(100)->Arg(1000)->Arg(5000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<BareCloud>)->Name("BM_StepBare")->Arg(100)->Arg(1000)->Arg(5000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Overhead)->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
