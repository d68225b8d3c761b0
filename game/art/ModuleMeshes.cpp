// The weapon modules a ship carries on its mounts, built about the mount point with the muzzle
// forward along z, so a fitted module shows on the hull and an empty mount shows nothing.
//   "gunModule": a breech block with its barrel; "length" is the muzzle's distance from the mount
//     (the module's muzzle point stands there), "radius" the barrel's, "heavy" (0 or 1) a thicker
//     breech and a muzzle brake, "emitter" (0 or 1) a ringed lens instead of a bore, for beams.
//   "missileRack": a pod of "tubes" (1 to 4) side by side, "length" long, its open fronts at the
//     far end, where the launcher's tube point stands.
// Sockets: "Muzzle" at the barrel's end; "Tube0".. at the tubes' mouths.
#include <algorithm>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using namespace engine;

const Color kGunMetal(0.3f, 0.31f, 0.34f, 1);
const Color kBreech(0.5f, 0.52f, 0.56f, 1);
const Color kBore(0.08f, 0.08f, 0.09f, 1);
const Color kLens(0.45f, 0.85f, 1.0f, 1);
const Color kWarhead(0.85f, 0.55f, 0.2f, 1);

constexpr float kSmooth = 45.0f;
constexpr int kRound = 14;

std::shared_ptr<Mesh> GunModule(const MeshParams& p) {
    const float length = std::max(p.Get("length", 2.5f), 0.5f);
    const float radius = std::clamp(p.Get("radius", 0.14f), 0.02f, length * 0.25f);
    const bool heavy = p.GetInt("heavy", 0) != 0;
    const bool emitter = p.GetInt("emitter", 0) != 0;
    MeshBuilder b;
    b.SetUVScale(1.0f / length);
    const float breechWidth = radius * (heavy ? 4.2f : 3.2f);
    const float breechLength = length * (heavy ? 0.42f : 0.34f);
    b.Add(Solid::Box({breechWidth, breechWidth * 0.8f, breechLength}).Translate({0, 0, breechLength * 0.3f}), kBreech);
    const float barrelStart = breechLength * 0.75f;
    const float barrelLength = length - barrelStart;
    b.Add(Solid::Cylinder(radius, barrelLength, kRound).Translate({0, 0, barrelStart + barrelLength * 0.5f}), kGunMetal,
          kSmooth);
    const float tipLength = radius * 1.2f;
    if (emitter) {
        b.Add(Solid::Torus(radius * 1.5f, radius * 0.35f, kRound, 8).Translate({0, 0, length - tipLength}), kGunMetal, kSmooth);
        b.Add(Solid::Sphere(radius * 1.05f, kRound, 8).Translate({0, 0, length - radius * 0.6f}), kLens, kSmooth);
    } else {
        const float tipRadius = radius * (heavy ? 1.7f : 1.3f);
        b.Add(Solid::Cylinder(tipRadius, tipLength, kRound).Translate({0, 0, length - tipLength * 0.5f}), kGunMetal, kSmooth);
        b.Add(Solid::Cylinder(radius * 0.6f, 0.01f, kRound).Translate({0, 0, length + 0.005f}), kBore);
    }
    b.AddSocket("Muzzle", {0, 0, length});
    return b.Build("gun module");
}

std::shared_ptr<Mesh> MissileRack(const MeshParams& p) {
    const float length = std::max(p.Get("length", 3.5f), 1.0f);
    const int tubes = std::clamp(p.GetInt("tubes", 2), 1, 4);
    const float tubeRadius = 0.17f;
    const float pitch = tubeRadius * 2.3f;
    MeshBuilder b;
    b.SetUVScale(1.0f / length);
    const float width = pitch * static_cast<float>(tubes) + tubeRadius * 0.4f;
    // The pod runs back from the tube mouths, its rear cut short of the mount so it hangs under it.
    const float podLength = length * 0.85f;
    b.Add(Solid::Box({width, pitch, podLength}).Translate({0, 0, length - podLength * 0.5f}), kGunMetal);
    for (int i = 0; i < tubes; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(tubes - 1) * 0.5f) * pitch;
        b.Add(Solid::Cylinder(tubeRadius, 0.3f, kRound).Translate({x, 0, length + 0.1f}), kBreech, kSmooth);
        b.Add(Solid::Cone(tubeRadius * 0.75f, 0.35f, kRound).Translate({x, 0, length + 0.2f}), kWarhead, kSmooth);
        b.AddSocket("Tube" + std::to_string(i), {x, 0, length + 0.25f});
    }
    return b.Build("missile rack");
}

const MeshGeneratorRegistrar gunRegistrar("gunModule", GunModule);
const MeshGeneratorRegistrar rackRegistrar("missileRack", MissileRack);

}  // namespace
