// Frames of a Sandbox-like scene (fighters, asteroids, cargo, starfield, a lit camera) with 50,
// 200 and 1000 objects in view, drawn by the real pipeline into a hidden window: SDL's
// off-screen driver on Mesa's software renderer unless a display is set (Xvfb). Each frame ends
// with glFinish, so the time is the whole of the drawing, not just handing it over. Compare the
// rows: the cost per object shows whether drawing grows linearly.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Starfield.h"
#include "engine/render/Window.h"

namespace {

std::string MeshFor(int i) {
    switch (i % 10) {
        case 0: return "fighter?variant=" + std::to_string(i % 17);
        case 1:
        case 2: return "crate?size=2";
        case 3: return "container?paint=" + std::to_string(i % 4);
        default: return "asteroid?seed=" + std::to_string(i % 24) + "&radius=2.5";
    }
}

struct SandboxScene {
    std::unique_ptr<engine::Scene> scene;
    bool open = false;

    explicit SandboxScene(int objects) {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        options.allowOffscreen = true;
        open = engine::Window::Open(options);
        scene = std::make_unique<engine::Scene>("Bench");
        engine::Runtime::AddScene(scene.get());
        engine::Scene::Batch batch(*scene);
        scene->CreateGameObject("Sky")->AddComponent<engine::Starfield>();
        auto* sun = scene->CreateGameObject("Sun");
        sun->transform()->SetEulerAngles({30, 20, 0});
        sun->AddComponent<engine::Light>();
        scene->CreateGameObject("Camera")->AddComponent<engine::Camera>()->farClipPlane = 5000;
        auto material = std::make_shared<engine::Material>("Standard");
        material->SetMainTexture(engine::Texture::Builtin("panels"));
        // A spiral filling the view from 20 to 400 units out: everything is drawn, nothing culled.
        for (int i = 0; i < objects; ++i) {
            auto* go = scene->CreateGameObject("Object");
            const float t = static_cast<float>(i) / static_cast<float>(objects);
            const float a = static_cast<float>(i) * 2.4f;
            const float z = 20.0f + t * 380.0f;
            go->transform()->SetPosition({std::cos(a) * z * 0.45f, std::sin(a) * z * 0.25f, z});
            go->transform()->SetEulerAngles({static_cast<float>(i * 37 % 360), static_cast<float>(i * 71 % 360), 0});
            go->AddComponent<engine::MeshFilter>()->mesh = MeshFor(i);
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        }
    }
    ~SandboxScene() {
        scene.reset();
        engine::Window::Close();
        engine::Runtime::Reset();
    }
    void Frame() {
        engine::Runtime::Frame(1.0 / 60.0);
        glFinish();
    }
};

void BM_RenderSandbox(benchmark::State& state) {
    SandboxScene sandbox(static_cast<int>(state.range(0)));
    if (!sandbox.open) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    // The first frames build meshes, compile shaders and upload to the GPU.
    for (int i = 0; i < 3; ++i) sandbox.Frame();
    for (auto _ : state) sandbox.Frame();
    const engine::RenderStats stats = engine::Window::renderStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["culled"] = stats.culled;
    state.counters["time_per_object"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Software GL draws on many threads: wall time is the frame time that counts.
BENCHMARK(BM_RenderSandbox)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
