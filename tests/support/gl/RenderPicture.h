#pragma once
// Pictures drawn through the GL driver: a hidden window on SDL's off-screen driver (Mesa's
// software GL, no display needed), a camera looking down +z at a black background, unlit balls to
// put in front of it, and the frame read back as pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "tests/support/World.h"

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // y counted from the bottom, as screen points are.
    const unsigned char* At(int x, int y) const { return &rgba[static_cast<std::size_t>(((height - 1 - y) * width + x) * 4)]; }
    bool Bright(int x, int y) const { return At(x, y)[0] > 200 && At(x, y)[1] > 200 && At(x, y)[2] > 200; }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.width = 320;
        options.height = 240;
        options.hidden = true;
        options.vsync = false;
        options.multisamples = 0;
        options.allowOffscreen = true;
        if (!engine::Window::Open(options)) GTEST_SKIP() << "no OpenGL 3.3 context here";
        camera = world.Create("Camera")->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override { engine::Window::Close(); }

    engine::GameObject* Ball(engine::Vector3 at, float radius) {
        auto* go = world.Create("Ball");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Generate("sphere", {{"radius", radius}}));
        auto* r = go->AddComponent<engine::MeshRenderer>();
        auto m = std::make_shared<engine::Material>("Unlit");
        r->SetSharedMaterial(m);
        return go;
    }

    Picture Shoot() {
        const auto path = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()) + ".png");
        engine::Window::RequestScreenshot(path.string());
        world.Frames(1);
        Picture p;
        int channels = 0;
        EXPECT_TRUE(engine::Window::lastScreenshotSaved());
        stbi_set_flip_vertically_on_load(0);
        unsigned char* data = stbi_load(path.string().c_str(), &p.width, &p.height, &channels, 4);
        if (!data) return p;
        p.rgba.assign(data, data + static_cast<std::size_t>(p.width * p.height * 4));
        stbi_image_free(data);
        std::filesystem::remove(path);
        return p;
    }

    World world;
    engine::Camera* camera = nullptr;
};
