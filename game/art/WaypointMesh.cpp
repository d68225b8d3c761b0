// The waypoint marker: a ring facing along z with four arrow heads pointing in at a diamond.
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using namespace engine;

std::shared_ptr<Mesh> Waypoint(const MeshParams& p) {
    const float r = p.Get("radius", 3.0f);
    MeshBuilder b;
    b.Add(Solid::Torus(r, r * 0.06f, 48, 10), Color(1.0f), 60.0f);
    for (int i = 0; i < 4; ++i) {
        const Quaternion around = AngleAxis(90.0f * static_cast<float>(i), Vector3Forward);
        // A cone points along +z; turned to point at the centre from above.
        Solid arrow = Solid::Cone(r * 0.12f, r * 0.3f, 12);
        arrow.Rotate(AngleAxis(90, Vector3Right)).Translate({0, r * 0.72f, 0}).Rotate(around);
        b.Add(std::move(arrow), Color(1.0f), 60.0f);
    }
    b.Add(Solid::Sphere(r * 0.18f, 4, 2).Scale({1, 1.6f, 1}), Color(1.0f));
    return b.Build("waypoint");
}

const MeshGeneratorRegistrar registrar("waypoint", Waypoint);

}  // namespace
