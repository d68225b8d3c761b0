// The HUD with 100 tracked ships in view: target boxes (each with its label and distance) and the
// radar scope. "Layout" is the HUD's own work each frame, headless: where every box, pip, bracket
// and contact goes. "Frame" is a whole frame in a hidden window (SDL's off-screen driver on Mesa's
// software renderer unless a display is set), the HUD drawn on the UI or not: the difference is
// what drawing the HUD costs. Each windowed frame ends with glFinish.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/core/Trackable.h"
#include "game/core/Weapons.h"
#include "game/hud/HUDDistanceLookup.h"
#include "game/hud/HUDRadar.h"
#include "game/hud/HUDTargetBoxes.h"
#include "game/hud/RadarScopeGraphic.h"
#include "game/hud/TargetBoxesGraphic.h"
#include "game/radar/TrackableSceneManager.h"
#include "game/radar/Tracker.h"
#include "game/radar/TrackerTargetSelector.h"

namespace {

using Ostra::Fleetline::Team;
using Ostra::Fleetline::Trackable;

constexpr int kShips = 100;

struct HudScene {
    std::unique_ptr<engine::Scene> scene;
    HUDTargetBoxes* boxes = nullptr;
    HUDRadar* radar = nullptr;
    bool open = false;

    HudScene(bool windowed, bool drawn) {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        if (windowed) Open();
        scene = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene.get());
        {
            engine::Scene::Batch batch(*scene);
            scene->CreateGameObject("Registry")->AddComponent<Ostra::Fleetline::Radar::TrackableSceneManager>();
            scene->CreateGameObject("Lookup")->AddComponent<HUDDistanceLookup>();
            engine::GameObject* ship = Ship("Player", {0, 0, 0}, Team::Friendly);
            auto* camera = scene->CreateGameObject("Camera", ship->transform())->AddComponent<engine::Camera>();
            camera->farClipPlane = 5000;
            // A spiral filling the view from 60 to 1500 units out: every ship gets a box.
            for (int i = 0; i < kShips; ++i) {
                const float t = static_cast<float>(i) / kShips;
                const float a = static_cast<float>(i) * 2.4f;
                const float z = 60.0f + t * 1440.0f;
                Ship("Enemy", {std::cos(a) * z * 0.45f, std::sin(a) * z * 0.25f, z}, Team::Enemy);
            }
            engine::GameObject* hud = scene->CreateGameObject("HUD", ship->transform());
            auto* canvas = hud->AddComponent<engine::Canvas>();
            canvas->referenceResolution = {1280, 720};
            canvas->matchWidthOrHeight = 0.5f;
            canvas->SetEnabled(drawn);
            boxes = Part<HUDTargetBoxes>(hud, camera);
            radar = Part<HUDRadar>(hud, camera);
            if (drawn) {
                boxes->gameObject()->AddComponent<TargetBoxesGraphic>();
                radar->gameObject()->AddComponent<RadarScopeGraphic>();
            }
        }
        // Past the trackables' registration.
        for (int i = 0; i < 20; ++i) engine::Runtime::Frame(0.02);
    }

    ~HudScene() {
        scene.reset();
        if (open) {
            engine::UI::Shutdown();
            engine::Window::Close();
        }
        engine::Runtime::Reset();
    }

    void Open() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        options.allowOffscreen = true;
        open = engine::Window::Open(options);
        if (open) engine::UI::Install();
    }

    engine::GameObject* Ship(const char* name, engine::Vector3 at, Team team) {
        engine::GameObject* go = scene->CreateGameObject(name);
        go->transform()->SetPosition(at);
        auto* own = go->AddComponent<Trackable>();
        own->team = team;
        own->Reset();
        if (team != Team::Friendly) return go;
        auto* tracker = go->AddComponent<Ostra::Fleetline::Radar::Tracker>();
        tracker->Reset();
        auto* selector = go->AddComponent<Ostra::Fleetline::Radar::TrackerTargetSelector>();
        selector->Reset();
        selector->tracker = tracker;
        go->AddComponent<Ostra::Fleetline::Weapons>()->weaponsTargetSelector = selector;
        return go;
    }

    template <class T>
    T* Part(engine::GameObject* hud, engine::Camera* camera) {
        engine::GameObject* go = scene->CreateGameObject("Part", hud->transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        auto* part = go->AddComponent<T>();
        part->SetCamera(camera);
        part->activated = true;
        return part;
    }

    void Layout() {
        boxes->OnUpdateHUD();
        radar->OnUpdateHUD();
    }
};

void BM_HudLayout(benchmark::State& state) {
    HudScene hud(false, false);
    for (auto _ : state) hud.Layout();
    state.counters["boxes"] = static_cast<double>(hud.boxes->boxes.size());
    state.counters["contacts"] = static_cast<double>(hud.radar->contacts.size());
}
BENCHMARK(BM_HudLayout)->Unit(benchmark::kMillisecond);

// Arg 0: the frame without the HUD; 1: with it laid out and drawn.
void BM_HudFrameWindowed(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    HudScene hud(true, drawn);
    if (!hud.open) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    for (int i = 0; i < 3; ++i) engine::Runtime::Frame(1.0 / 60.0);
    for (auto _ : state) {
        if (drawn) hud.Layout();
        engine::Runtime::Frame(1.0 / 60.0);
        glFinish();
    }
    state.counters["ui_vertices"] = engine::UI::lastVertexCount();
}
BENCHMARK(BM_HudFrameWindowed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
