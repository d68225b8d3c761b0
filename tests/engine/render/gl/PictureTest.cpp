/*
 * Renders small scenes through the RenderTest fixture and judges them by the pixels of the
 * resulting picture. Where the place matters, the test asks the camera to project a world point
 * and looks at the pixel it names, so drawing and projection have to agree. The window test at the
 * end needs no picture: it takes the display settings out of the environment and expects opening
 * to fail. Its helper puts those settings back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Starfield.h"
#include "engine/render/Window.h"
#include "tests/support/World.h"
#include "tests/support/gl/RenderPicture.h"

using engine::Vector3;

namespace {

TEST_F(RenderTest, ABrightObjectAppearsWhereTheCameraProjectsIt) {
    // Off the axis in both directions, so a mirrored or flipped picture shows.
    const Vector3 left(-6, 3, 30), right(5, -2, 25);
    Ball(left, 1.5f);
    Ball(right, 1.0f);
    const Picture p = Shoot();
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 240);
    for (Vector3 at : {left, right}) {
        const Vector3 s = camera->WorldToScreenPoint(at);
        // Only a point in front of the camera has x and y that name a pixel worth checking.
        ASSERT_GT(s.z, 0);
        EXPECT_TRUE(p.Bright(static_cast<int>(s.x), static_cast<int>(s.y))) << "at " << s.x << ", " << s.y;
        // The ball's edge: its radius in pixels, measured along the screen's x axis.
        const float edge = camera->WorldToScreenPoint(at + camera->transform()->right() * 1.0f).x - s.x;
        // The edge is one world unit in pixels at this depth. The next probe stands 2.5 of them to
        // the right, beyond both sizes given to Ball, and the bound keeps it more than 7 pixels
        // from the centre.
        ASSERT_GT(edge, 3.0f);
        EXPECT_FALSE(p.Bright(static_cast<int>(s.x + edge * 2.5f), static_cast<int>(s.y)));
    }
    int bright = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) bright += p.Bright(x, y);
    EXPECT_GT(bright, 50);
    // An eighth of 320 x 240 is 9600 pixels, so a picture that is bright all over fails here.
    EXPECT_LT(bright, p.width * p.height / 8) << "only the balls are bright";
    EXPECT_FALSE(p.Bright(0, 0));
}

TEST_F(RenderTest, LayersOutsideTheCullingMaskAreNotDrawn) {
    auto* ball = Ball({0, 0, 20}, 2.0f);
    ball->SetLayer(4);
    // Clears bit 4 alone, so every other layer is still drawn.
    camera->cullingMask = ~(1 << 4);
    const Picture p = Shoot();
    EXPECT_FALSE(p.Bright(160, 120));
    // With all bits set the same ball shows at the centre, which proves that the dark pixel above
    // came from the mask and not from a misplaced ball.
    camera->cullingMask = -1;
    EXPECT_TRUE(Shoot().Bright(160, 120));
}

TEST_F(RenderTest, EveryShaderCompilesAndShows) {
    engine::Log::StartCapture();
    const char* shaders[] = {"Standard", "Unlit", "Additive", "Sprite", "FillBar", "Hologram"};
    std::vector<Vector3> places;
    for (int i = 0; i < 6; ++i) {
        // Places run from x = -12 to x = 8 in steps of 4, so the balls do not cover each other.
        const Vector3 at(static_cast<float>(i - 3) * 4.0f, 0, 25);
        places.push_back(at);
        auto* ball = Ball(at, 1.6f);
        auto material = std::make_shared<engine::Material>(shaders[i]);
        material->SetTexture("_MainTex", engine::Texture::Builtin("white"));
        ball->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    const Picture p = Shoot();
    for (int i = 0; i < 6; ++i) {
        const Vector3 s = camera->WorldToScreenPoint(places[static_cast<std::size_t>(i)]);
        const unsigned char* px = p.At(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_GT(px[0] + px[1] + px[2], 40) << shaders[i] << " drew nothing";
    }
    for (const auto& line : engine::Log::Captured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(RenderTest, TheSkyboxShowsStarsAndNebula) {
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    world.Create("Sky")->AddComponent<engine::Starfield>()->stars = 20000;
    const Picture p = Shoot();
    int lit = 0;
    // The comparison binds looser than the additions, so each pixel adds 1 when its three colours
    // sum to more than 30.
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) lit += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2] > 30;
    EXPECT_GT(lit, 100);
}

}  // namespace

namespace {

// Leaves the variables as they were, whatever the test did to them.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            // Copied before unsetenv, and nullopt keeps "was not set" apart from "was set to
            // nothing".
            saved_.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
    }
    ~SavedEnvironment() {
        for (const auto& [n, v] : saved_) {
            if (v) setenv(n.c_str(), v->c_str(), 1);
            else unsetenv(n.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, WithoutADisplayItStaysClosedUnlessOffScreenIsAllowed) {
    World world;
    SavedEnvironment env{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    EXPECT_FALSE(engine::Window::Open({}));
    EXPECT_FALSE(engine::Window::isOpen());
    EXPECT_TRUE(world.Logged("No display to open a window on"));
    EXPECT_EQ(engine::Screen::width(), 1280) << "headless size stays";
}

}  // namespace
