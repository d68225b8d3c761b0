/*
 * Gives a test a scene on freshly reset engine state, steps it in frames of one fixed length and
 * resets the state afterwards; a second World made meanwhile would reset it under the first.
 */
#include "tests/support/World.h"

#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"

World::World(std::uint32_t seed, double frameSeconds) : frameSeconds_(frameSeconds) {
    engine::ResetAll();
    engine::Random::Seed(seed);
    engine::Prefs::OpenInMemory();
    engine::Log::SetConsole(false);
    engine::Log::StartCapture();
    scene_ = std::make_unique<engine::Scene>("Test");
    engine::Runtime::AddScene(scene_.get());
}

World::~World() {
    // The scene goes first, so its objects are destroyed while the engine state is still in place.
    scene_.reset();
    engine::ResetAll();
    engine::Random::ClearScript();
    engine::Log::StopCapture();
}

engine::GameObject* World::Create(std::string name, engine::Transform* parent) {
    return scene_->CreateGameObject(std::move(name), parent);
}

void World::Advance(double seconds) {
    // Game time stands still at a time scale of 0; real time still bounds the run then.
    const double target = engine::Time::timeAsDouble() + seconds;
    const double realTarget = engine::Time::realtimeSinceStartup() + seconds;
    // The 1e-6 absorbs rounding in the summed frame times: 2.0 seconds at 0.02 should end after
    // 100 frames, not 101.
    do {
        engine::Runtime::Frame(frameSeconds_);
    } while (engine::Time::timeAsDouble() + 1e-6 < target &&
             (engine::Time::timeScale() > 0 || engine::Time::realtimeSinceStartup() + 1e-6 < realTarget));
}

void World::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Frame(frameSeconds_);
}
