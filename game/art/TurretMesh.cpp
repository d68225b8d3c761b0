// A gun turret standing on its base at the origin, barrels along z. "size" scales it, "barrels"
// (1 to 3) sets how many. Sockets: "Muzzle0".. at the barrel ends.
#include <algorithm>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using namespace engine;

std::shared_ptr<Mesh> Turret(const MeshParams& p) {
    const float s = std::max(p.Get("size", 4.0f), 0.1f);
    const int barrels = std::clamp(p.GetInt("barrels", 2), 1, 3);
    const Color armour(0.58f, 0.6f, 0.63f, 1), dark(0.24f, 0.25f, 0.28f, 1);
    MeshBuilder b;
    b.SetUVScale(1.0f / s);
    b.Add(Solid::Cylinder(s * 0.45f, s * 0.15f, 20).Rotate(AngleAxis(90, Vector3Right)).Translate({0, s * 0.075f, 0}), dark,
          45.0f);
    // The housing: wide at the back, sloped to the front.
    const float y0 = s * 0.15f, y1 = s * 0.5f;
    b.Add(Solid::Loft({{{-s * 0.4f, y0, -s * 0.35f}, {-s * 0.35f, y1, -s * 0.3f}, {s * 0.35f, y1, -s * 0.3f}, {s * 0.4f, y0, -s * 0.35f}},
                       {{-s * 0.4f, y0, s * 0.3f}, {-s * 0.25f, y1, s * 0.15f}, {s * 0.25f, y1, s * 0.15f}, {s * 0.4f, y0, s * 0.3f}}}),
          armour);
    for (int i = 0; i < barrels; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(barrels - 1) * 0.5f) * s * 0.22f;
        const Vector3 centre(x, s * 0.32f, s * 0.6f);
        b.Add(Solid::Cylinder(s * 0.05f, s * 0.7f, 10).Translate(centre), dark, 45.0f);
        b.Add(Solid::Cylinder(s * 0.07f, s * 0.1f, 10).Translate(centre + Vector3(0, 0, s * 0.33f)), dark, 45.0f);
        b.AddSocket("Muzzle" + std::to_string(i), centre + Vector3(0, 0, s * 0.38f));
    }
    return b.Build("turret");
}

const MeshGeneratorRegistrar registrar("turret", Turret);

}  // namespace
