// Per-layer cull distances: along the view axis by default, as spheres round the camera when
// switched, a layer without a distance reaching the far plane.
#include <gtest/gtest.h>

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "tests/support/World.h"

namespace {

using engine::Bounds;
using engine::Vector3;

TEST(CameraCullDistance, PlanesMeasureAlongTheViewAxisSpheresFromTheCamera) {
    struct Case {
        const char* label;
        Vector3 centre;
        bool spherical;
        bool drawn;
    };
    // A 2-unit box; layer 3 reaches 100 units. 90 ahead and 60 aside lies 108 away but only 89
    // along the axis.
    const Case cases[] = {
        {"ahead, in range", {0, 0, 99}, false, true},
        {"ahead, just out", {0, 0, 101.5f}, false, false},
        {"ahead and aside, planes", {60, 0, 90}, false, true},
        {"ahead and aside, spheres", {60, 0, 90}, true, false},
        {"behind, spheres", {0, 0, -99}, true, true},
        {"aside in range, spheres", {0, 95, 0}, true, true},
    };
    for (const Case& c : cases) {
        World world;
        auto* camera = world.Create("Camera")->AddComponent<engine::Camera>();
        camera->layerCullDistances = {0, 0, 0, 100};
        camera->layerCullSpherical = c.spherical;
        const Bounds box(c.centre, Vector3(2));
        EXPECT_EQ(camera->WithinCullDistance(box, 3), c.drawn) << c.label;
        EXPECT_TRUE(camera->WithinCullDistance(Bounds({0, 0, 5000}, Vector3(2)), 2)) << "0 reaches the far plane";
        EXPECT_TRUE(camera->WithinCullDistance(Bounds({0, 0, 5000}, Vector3(2)), 7)) << "no entry for the layer";
    }
}

}  // namespace
