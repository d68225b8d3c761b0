// One physics step through the engine's physics (its whole fixed step: transforms in, forces and
// drag, Bullet, transforms out, contacts) and through bare Bullet with the same shapes, masses and
// settings, for two kinds of crowd:
//   a loose cloud of spheres coasting (BM_Overhead), and
//   a fleet of ships, each a body of three colliders (a hull, a shield bubble and an armour plate
//   on a mount), pushed and turned by a force and a torque every step (BM_ShipOverhead).
// The Overhead cases step both worlds in turn and report ours / bare as `ratio`; compare the rows
// for how the cost grows with the body count.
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
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::FromBullet;
using engine::ToBullet;
using engine::Vector3;

constexpr float kDt = 0.02f;
constexpr float kRadius = 0.5f;
// Four units between neighbours on average: bodies meet now and then, most of the time not.
constexpr float kSpacing = 4.0f;
// Fast enough that no body ever falls asleep.
constexpr float kSpeed = 2.0f;

// A ship: its parts in its own frame, and how hard it is pushed and turned.
constexpr float kShipMass = 10;
constexpr float kShipSpacing = 9.0f;
const Vector3 kHullSize{2, 0.75f, 3};
constexpr float kShieldRadius = 1.2f;
const Vector3 kMountPosition{0, 0, 1.5f};
const Vector3 kPlateSize{1.5f, 0.5f, 0.25f};
constexpr float kThrust = 20;
constexpr float kTurn = 4;

struct Start {
    btVector3 position;
    btVector3 velocity;
    btVector3 force;   // the ship's push; its sign flips every step, so the fleet does not race off
    btVector3 torque;
};

// Random unit vectors; the layout of the clouds stays the same from run to run.
class Directions {
public:
    explicit Directions(std::mt19937& random) : random_(random) {}
    btVector3 Next() {
        btVector3 direction(heading_(random_), heading_(random_), heading_(random_));
        return direction.normalized();
    }

private:
    std::mt19937& random_;
    std::normal_distribution<float> heading_{0, 1};
};

std::vector<Start> Cloud(int count, float spacing) {
    std::mt19937 random(7);
    std::mt19937 pushRandom(11);
    Directions headings(random);
    Directions pushes(pushRandom);
    const float side = spacing * std::cbrt(static_cast<float>(count));
    std::uniform_real_distribution<float> place(-side / 2, side / 2);
    std::vector<Start> cloud;
    for (int i = 0; i < count; ++i) {
        const btVector3 position(place(random), place(random), place(random));
        const btVector3 velocity = headings.Next() * kSpeed;
        const btVector3 force = pushes.Next() * kThrust;
        cloud.push_back({position, velocity, force, pushes.Next() * kTurn});
    }
    return cloud;
}

// The engine side: a scene of bodies stepped by the physics subsystem alone (the frame loop's
// passes over components are not physics).
class OurWorld {
public:
    OurWorld() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Physics::Reset();
        engine::Physics::SetGravity(Vector3(0));
        scene_ = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene_.get());
    }
    ~OurWorld() {
        scene_.reset();
        engine::Runtime::Reset();
        engine::Physics::Reset();
    }
    OurWorld(const OurWorld&) = delete;
    OurWorld& operator=(const OurWorld&) = delete;

protected:
    engine::GameObject* Create(const char* name, engine::Transform* parent = nullptr) {
        return scene_->CreateGameObject(name, parent);
    }
    static engine::Rigidbody* AddBody(engine::GameObject* go, const Start& s, float mass) {
        go->transform()->SetPosition(FromBullet(s.position));
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->mass = mass;
        body->useGravity = false;
        body->angularDrag = 0;
        body->SetVelocity(FromBullet(s.velocity));
        return body;
    }
    static void StepPhysics() { engine::PhysicsWorld::Get().FixedStep(); }

    std::unique_ptr<engine::Scene> scene_;
};

class OurCloud : public OurWorld {
public:
    explicit OurCloud(int count) {
        engine::Scene::Batch batch(*scene_);
        for (const Start& s : Cloud(count, kSpacing)) {
            engine::GameObject* go = Create("Body");
            go->AddComponent<engine::SphereCollider>()->radius = kRadius;
            AddBody(go, s, 1);
        }
    }
    void Step() { StepPhysics(); }
};

class OurFleet : public OurWorld {
public:
    explicit OurFleet(int count) : starts_(Cloud(count, kShipSpacing)) {
        engine::Scene::Batch batch(*scene_);
        for (const Start& s : starts_) {
            engine::GameObject* ship = Create("Ship");
            Create("Hull", ship->transform())->AddComponent<engine::BoxCollider>()->size = kHullSize;
            Create("Shield", ship->transform())->AddComponent<engine::SphereCollider>()->radius = kShieldRadius;
            engine::GameObject* mount = Create("Mount", ship->transform());
            mount->transform()->SetLocalPosition(kMountPosition);
            Create("Plate", mount->transform())->AddComponent<engine::BoxCollider>()->size = kPlateSize;
            bodies_.push_back(AddBody(ship, s, kShipMass));
        }
    }
    void Step() {
        sign_ = -sign_;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->AddForce(FromBullet(starts_[i].force * sign_));
            bodies_[i]->AddTorque(FromBullet(starts_[i].torque * sign_));
        }
        StepPhysics();
    }
    void DestroyAll() {
        for (engine::Rigidbody* body : bodies_) scene_->Destroy(body->gameObject());
        scene_->FlushDestroyed();
        bodies_.clear();
    }

private:
    std::vector<Start> starts_;
    std::vector<engine::Rigidbody*> bodies_;
    float sign_ = 1;
};

// The bare side: a Bullet world set up as the engine sets up its own.
class BareWorld {
public:
    BareWorld() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, 0, 0));
    }
    ~BareWorld() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

protected:
    btRigidBody& AddBody(btCollisionShape& shape, const btTransform& pose, btScalar mass, btVector3 inertia,
                         btVector3 velocity) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = pose;
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies_.back();
        body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        body.setLinearVelocity(velocity);
        world_.addRigidBody(&body);
        return body;
    }
    void StepWorld() { world_.stepSimulation(kDt, 0, kDt); }

    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
};

class BareCloud : public BareWorld {
public:
    explicit BareCloud(int count) {
        for (const Start& s : Cloud(count, kSpacing)) {
            shapes_.push_back(std::make_unique<btSphereShape>(kRadius));
            btVector3 inertia;
            shapes_.back()->calculateLocalInertia(1, inertia);
            btTransform pose = btTransform::getIdentity();
            pose.setOrigin(s.position);
            AddBody(*shapes_.back(), pose, 1, inertia, s.velocity);
        }
    }
    void Step() { StepWorld(); }
};

// The ships' compounds as the engine builds them: the parts' shapes, mass shared by volume, the
// compound shifted onto its principal axes.
class BareFleet : public BareWorld {
public:
    explicit BareFleet(int count) : starts_(Cloud(count, kShipSpacing)) {
        for (const Start& s : starts_) {
            btVector3 inertia;
            btTransform principal;
            btCompoundShape& compound = Ship(inertia, principal);
            btTransform pose = btTransform::getIdentity();
            pose.setOrigin(s.position);
            AddBody(compound, pose * principal, kShipMass, inertia, s.velocity);
        }
    }
    void Step() {
        sign_ = -sign_;
        // Bullet drops forces on a sleeping body; the engine wakes a body it pushes, so this does too.
        for (size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->activate();
            bodies_[i]->applyCentralForce(starts_[i].force * sign_);
            bodies_[i]->applyTorque(starts_[i].torque * sign_);
        }
        StepWorld();
    }

private:
    btCompoundShape& Ship(btVector3& inertia, btTransform& principal) {
        auto compound = std::make_unique<btCompoundShape>(true, 3);
        const btTransform at = btTransform::getIdentity();
        btTransform mount = at;
        mount.setOrigin(ToBullet(kMountPosition));
        parts_.push_back(engine::shapes::Box(0.5f * kHullSize));
        compound->addChildShape(at, parts_.back().get());
        parts_.push_back(engine::shapes::Sphere(kShieldRadius));
        compound->addChildShape(at, parts_.back().get());
        parts_.push_back(engine::shapes::Box(0.5f * kPlateSize));
        compound->addChildShape(mount, parts_.back().get());

        std::vector<btScalar> masses;
        float total = 0;
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            masses.push_back(engine::shapes::Volume(*compound->getChildShape(i)));
            total += masses.back();
        }
        for (btScalar& m : masses) m = kShipMass * m / total;
        compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        const btTransform inverse = principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, inverse * compound->getChildTransform(i), false);
        compound->recalculateLocalAabb();
        shapes_.push_back(std::move(compound));
        return static_cast<btCompoundShape&>(*shapes_.back());
    }

    std::vector<Start> starts_;
    std::vector<std::unique_ptr<btCollisionShape>> parts_;
    float sign_ = 1;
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

void BM_DestroyFleet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto fleet = std::make_unique<OurFleet>(count);
        fleet->Step();
        state.ResumeTiming();
        fleet->DestroyAll();
        state.PauseTiming();
        fleet.reset();
        state.ResumeTiming();
    }
    state.counters["ns_per_ship"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Both worlds, stepped in turn so that they age alike and meet the same machine load.
template <class Ours, class Bare>
void BM_Versus(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Ours ours(count);
    Bare bare(count);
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
BENCHMARK(BM_Versus<OurCloud, BareCloud>)->Name("BM_Overhead")->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Versus<OurFleet, BareFleet>)->Name("BM_ShipOverhead")->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyFleet)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
