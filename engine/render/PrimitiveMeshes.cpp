// The plain shapes: box, sphere, capsule, cylinder, cone and ring, sized by parameters. Round
// shapes lie along z (the way things point), the ring in the x-y plane.
#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace engine {
namespace {

// Crease value passed for the round shapes; the box passes kFlat instead.
constexpr float kSmooth = 60.0f;

// The clamp applies to the fallback too. Three is the fewest sides that enclose an area, and the
// upper limit bounds the size of the mesh.
int Segments(const MeshParams& p, int fallback) { return std::clamp(p.GetInt("segments", fallback), 3, 256); }

std::shared_ptr<Mesh> Make(const char* name, Solid solid, float crease) {
    return MeshBuilder().SetUVScale(1.0f).Add(std::move(solid), Color(1.0f), crease).Build(name);
}

const MeshGeneratorRegistrar box("box", [](const MeshParams& p) {
    // Each axis falls back to "size", and that to 1: size 2 with y 5 gives a box of 2 x 5 x 2.
    const Vector3 size(p.Get("x", p.Get("size", 1)), p.Get("y", p.Get("size", 1)), p.Get("z", p.Get("size", 1)));
    return Make("box", Solid::Box(size), MeshBuilder::kFlat);
});

const MeshGeneratorRegistrar sphere("sphere", [](const MeshParams& p) {
    const int segments = Segments(p, 24);
    // Half as many divisions the other way: 24 segments give 12. With 3 segments the halving gives
    // 1, which is raised to 2.
    return Make("sphere", Solid::Sphere(p.Get("radius", 0.5f), segments, std::max(segments / 2, 2)), kSmooth);
});

const MeshGeneratorRegistrar capsule("capsule", [](const MeshParams& p) {
    const int segments = Segments(p, 20);
    return Make("capsule", Solid::Capsule(p.Get("radius", 0.5f), p.Get("length", 2), segments, std::max(segments / 2, 2)),
                kSmooth);
});

const MeshGeneratorRegistrar cylinder("cylinder", [](const MeshParams& p) {
    return Make("cylinder", Solid::Cylinder(p.Get("radius", 0.5f), p.Get("length", 1), Segments(p, 24)), kSmooth);
});

const MeshGeneratorRegistrar cone("cone", [](const MeshParams& p) {
    return Make("cone", Solid::Cone(p.Get("radius", 0.5f), p.Get("length", 1), Segments(p, 24)), kSmooth);
});

const MeshGeneratorRegistrar ring("ring", [](const MeshParams& p) {
    return Make("ring",
                Solid::Torus(p.Get("radius", 1), p.Get("thickness", 0.1f), Segments(p, 48),
                             std::clamp(p.GetInt("tubeSegments", 12), 3, 64)),
                kSmooth);
});

}  // namespace
}  // namespace engine
