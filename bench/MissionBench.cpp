// The shipped mission end to end, as a player starts and sees it.
//
// BM_StartToFirstMissionFrame: from a fresh engine to the end of the mission scene's first frame,
// headless: the build list read, the scene and every template it names loaded, the mission drawn
// and the first frame run. One start an iteration.
//
// BM_MissionFrameWindowed: one frame of the mission in a 1280 x 720 window (a display is needed:
// run it under xvfb-run, on Mesa's software renderer), HUD and all, ending with glFinish; then,
// in the same window, a bare draw of the same triangles: what each camera drew that frame, baked
// into one buffer per camera and drawn with a flat shader, depth-tested, and the frame shown. The
// counter ratio is the mission frame's time over the bare draw's: what the engine and the game add
// to drawing the triangles themselves.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/data/BuildList.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Window.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UI.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Long enough for the first waypoint to begin and the camera to settle behind the ship.
constexpr int kSettleFrames = 180;

bool StartMission() {
    engine::ResetAll();
    engine::Log::SetConsole(false);
    engine::Random::Seed(1);
    engine::Prefs::OpenInMemory();
    std::string error;
    if (!engine::BuildList::Read(error)) return false;
    return engine::SceneManager::LoadScene("Game");
}

void BM_StartToFirstMissionFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (!StartMission()) {
            state.SkipWithError("the mission scene does not load (run from the repository, or set FLEETLINE_CONTENT)");
            break;
        }
        engine::Runtime::Frame(kFrame);
    }
    engine::ResetAll();
}
BENCHMARK(BM_StartToFirstMissionFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Every triangle a camera drew, in world space, with a flat shader: no materials, textures, lights,
// sorting or state changes.
class BareDraw {
public:
    BareDraw() {
        const GLuint vs = Compile(GL_VERTEX_SHADER,
                                  "#version 330 core\nlayout(location = 0) in vec3 a_Position;\nuniform mat4 u_ViewProj;\n"
                                  "void main() { gl_Position = u_ViewProj * vec4(a_Position, 1.0); }\n");
        const GLuint fs = Compile(GL_FRAGMENT_SHADER,
                                  "#version 330 core\nout vec4 color;\nvoid main() { color = vec4(0.8, 0.8, 0.8, 1.0); }\n");
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        glDeleteShader(vs);
        glDeleteShader(fs);
        std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
        for (const engine::Camera* camera : cameras) Bake(*camera);
    }
    ~BareDraw() {
        for (const auto& view : views_) {
            glDeleteBuffers(1, &view.buffer);
            glDeleteVertexArrays(1, &view.vao);
        }
        glDeleteProgram(program_);
    }
    BareDraw(const BareDraw&) = delete;
    BareDraw& operator=(const BareDraw&) = delete;

    long long triangles() const { return triangles_; }

    void Frame() const {
        glUseProgram(program_);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_SCISSOR_TEST);
        for (const auto& view : views_) {
            glViewport(view.x, view.y, view.w, view.h);
            glScissor(view.x, view.y, view.w, view.h);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glUniformMatrix4fv(glGetUniformLocation(program_, "u_ViewProj"), 1, GL_FALSE, &view.viewProjection[0][0]);
            glBindVertexArray(view.vao);
            glDrawArrays(GL_TRIANGLES, 0, view.vertices);
        }
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        SDL_GL_SwapWindow(engine::Window::sdlWindow());
        glFinish();
    }

private:
    struct View {
        GLuint vao = 0;
        GLuint buffer = 0;
        GLsizei vertices = 0;
        GLint x = 0, y = 0;
        GLsizei w = 0, h = 0;
        engine::Matrix4x4 viewProjection{1.0f};
    };

    void Bake(const engine::Camera& camera) {
        std::vector<engine::DrawItem> items;
        engine::CollectVisible(camera, items);
        std::vector<engine::Vector3> corners;
        for (const auto& item : items) {
            // An outlined material draws its triangles twice.
            const int passes = item.material->shader().outlinePass ? 2 : 1;
            const auto& vertices = item.mesh->vertices();
            for (int pass = 0; pass < passes; ++pass)
                for (const std::uint32_t index : item.mesh->triangles())
                    corners.push_back(engine::Vector3(item.model * engine::Vector4(vertices[index], 1.0f)));
        }
        View view;
        const engine::Vector4 px = camera.pixelRect();
        view.x = static_cast<GLint>(px.x);
        view.y = static_cast<GLint>(px.y);
        view.w = static_cast<GLsizei>(px.z);
        view.h = static_cast<GLsizei>(px.w);
        view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
        view.vertices = static_cast<GLsizei>(corners.size());
        triangles_ += view.vertices / 3;
        glGenVertexArrays(1, &view.vao);
        glGenBuffers(1, &view.buffer);
        glBindVertexArray(view.vao);
        glBindBuffer(GL_ARRAY_BUFFER, view.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(engine::Vector3)), corners.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vector3), nullptr);
        glBindVertexArray(0);
        views_.push_back(view);
    }

    GLuint program_ = 0;
    std::vector<View> views_;
    long long triangles_ = 0;
};

double SecondsOf(const std::function<void()>& draw, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_MissionFrameWindowed(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    if (!StartMission()) {
        state.SkipWithError("the mission scene does not load (run from the repository, or set FLEETLINE_CONTENT)");
        return;
    }
    engine::SceneManager::Reset();
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    options.resizable = false;
    if (!engine::Window::Open(options)) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    engine::Input::Install();
    engine::UI::Install();
    engine::Audio::Install(false);
    engine::SceneManager::LoadScene("Game");
    auto missionFrame = [] {
        engine::Runtime::Frame(kFrame);
        glFinish();
    };
    for (int i = 0; i < kSettleFrames; ++i) missionFrame();
    for (auto _ : state) missionFrame();
    const engine::RenderStats stats = engine::Window::renderStats();
    const double mission = SecondsOf(missionFrame, 30);
    {
        BareDraw draw;
        draw.Frame();
        const double bare = SecondsOf([&draw] { draw.Frame(); }, 30);
        state.counters["bare_triangles"] = static_cast<double>(draw.triangles());
        state.counters["bare_ms"] = bare * 1000;
        state.counters["ratio"] = mission / bare;
    }
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ui_vertices"] = engine::UI::lastVertexCount();
    state.counters["mission_ms"] = mission * 1000;
    engine::SceneManager::Reset();
    engine::Audio::Shutdown();
    engine::UI::Shutdown();
    engine::Window::Close();
    engine::ResetAll();
}
// Software GL draws on many threads: wall time is the frame time that counts.
BENCHMARK(BM_MissionFrameWindowed)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
