// Capital ships: a long armoured hull with a wedge bow, a bridge tower, side armour and a block
// of main engines. "turrets" mounts (default 6) sit on raised pads along the deck and keel.
//
// Sockets: "Turret0".. (facing out of the deck), "Engine0".. (facing back), "Bridge".
#include <algorithm>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using namespace engine;

const Color kArmour(0.62f, 0.64f, 0.67f, 1);
const Color kPlating(0.45f, 0.47f, 0.5f, 1);
const Color kDark(0.22f, 0.23f, 0.26f, 1);
const Color kLights(0.95f, 0.85f, 0.55f, 1);
const Color kNozzle(0.55f, 0.75f, 1.0f, 1);

// hw and hh are half extents. Each section has the same six points in the same order, so
// neighbouring rings of the loft match point by point.
Solid::Ring Section(float hw, float hh, float z) {
    // A flat-bottomed hexagon: wide deck, sloped flanks.
    return {{hw, hh * 0.2f, z}, {hw * 0.7f, hh, z}, {-hw * 0.7f, hh, z}, {-hw, hh * 0.2f, z}, {-hw * 0.6f, -hh, z},
            {hw * 0.6f, -hh, z}};
}

// Sections run from the stern at -L/2 to the bow at +L/2. With the default size (L 120, hw 9, hh
// 6) the last section is only 0.72 in half width, which makes the wedge.
void Hull(MeshBuilder& b, float L, float hw, float hh) {
    b.Add(Solid::Loft({Section(hw * 0.85f, hh * 0.8f, -0.5f * L), Section(hw, hh, -0.3f * L), Section(hw, hh, 0.2f * L),
                       Section(hw * 0.55f, hh * 0.75f, 0.42f * L), Section(hw * 0.08f, hh * 0.35f, 0.5f * L)}),
          kArmour);
    // Armour belts along the flanks and a spine along the deck.
    b.AddMirrored(Solid::Box({hw * 0.15f, hh * 0.5f, L * 0.55f}).Translate({hw * 0.95f, 0, -0.05f * L}), kPlating);
    // Centred at hh and 0.25 hh thick, so its top lies at 1.125 hh; TurretMounts uses that height
    // for the deck pads and has to follow a change here.
    b.Add(Solid::Box({hw * 0.5f, hh * 0.25f, L * 0.6f}).Translate({0, hh, -0.05f * L}), kPlating);
    // Rows of lit windows.
    for (int i = 0; i < 6; ++i)
        b.AddMirrored(Solid::Box({hw * 0.04f, hh * 0.06f, L * 0.05f})
                          .Translate({hw * 1.025f, hh * 0.05f, -0.25f * L + static_cast<float>(i) * 0.08f * L}),
                      kLights);
}

void Bridge(MeshBuilder& b, float L, float hw, float hh) {
    const float z = -0.3f * L;
    // Spans 1.05 to 1.95 hh, so its foot is sunk into the spine, and the block above starts at
    // 1.925 hh and overlaps it; no gap opens at any size.
    b.Add(Solid::Box({hw * 0.8f, hh * 0.9f, L * 0.12f}).Translate({0, hh * 1.5f, z}), kPlating);
    b.Add(Solid::Box({hw * 1.1f, hh * 0.35f, L * 0.06f}).Translate({0, hh * 2.1f, z + L * 0.02f}), kArmour);
    // Centred on the front face of the upper block, at z + 0.05 L, so half its depth shows. The
    // Bridge socket lies on that same face.
    b.Add(Solid::Box({hw * 1.0f, hh * 0.08f, L * 0.01f}).Translate({0, hh * 2.12f, z + L * 0.05f}), kLights);
    b.Add(Solid::Cylinder(hw * 0.03f, hh * 1.4f, 6).Rotate(AngleAxis(-90, Vector3Right)).Translate({hw * 0.2f, hh * 2.8f, z}),
          kDark);
    b.AddSocket("Bridge", {0, hh * 2.1f, z + L * 0.05f});
}

void Engines(MeshBuilder& b, float L, float hw, float hh) {
    const float back = -0.5f * L;
    b.Add(Solid::Box({hw * 1.6f, hh * 1.3f, L * 0.08f}).Translate({0, 0, back + L * 0.02f}), kDark);
    const Vector3 nozzles[] = {{-hw * 0.5f, hh * 0.3f, 0}, {hw * 0.5f, hh * 0.3f, 0}, {-hw * 0.5f, -hh * 0.35f, 0},
                               {hw * 0.5f, -hh * 0.35f, 0}};
    // Taking the smaller half extent keeps the nozzles apart: their centres are hw apart across
    // and 0.65 hh apart in height, while a diameter is at most 0.56 of either.
    const float r = std::min(hw, hh) * 0.28f;
    int index = 0;
    for (Vector3 n : nozzles) {
        n.z = back - L * 0.02f;
        b.Add(Solid::Cylinder(r, L * 0.05f, 16).Translate(n), kPlating, 45.0f);
        b.Add(Solid::Cylinder(r * 0.8f, 0.4f, 16).Translate(n - Vector3(0, 0, L * 0.025f)), kNozzle, 45.0f);
        // The glow disc is 0.4 thick around the nozzle's end, so the extra 0.2 puts the socket on
        // its rear face.
        b.AddSocket("Engine" + std::to_string(index++), n - Vector3(0, 0, L * 0.025f + 0.2f), -Vector3Forward);
    }
}

void TurretMounts(MeshBuilder& b, float L, float hw, float hh, int turrets) {
    for (int i = 0; i < turrets; ++i) {
        // Alternate deck and keel, from the bow back, clear of the bridge.
        const bool top = i % 2 == 0;
        const int row = i / 2;
        // Rounded up, so an odd count gets a last row with a deck mount only.
        const int rows = (turrets + 1) / 2;
        // Rows spread from 0.32 L back to -0.13 L. Six turrets make 3 rows, at 38.4, 11.4 and
        // -15.6 for L = 120. Taking at least 2 rows avoids dividing by zero when there is a single
        // row.
        const float z = L * (0.32f - 0.5f * static_cast<float>(row) / static_cast<float>(std::max(rows, 2) - 1) * 0.9f);
        const float y = top ? hh * 1.125f + hh * 0.05f : -hh - hh * 0.05f;
        const Vector3 pad(0, y, z);
        b.Add(Solid::Cylinder(hw * 0.28f, hh * 0.1f, 16).Rotate(AngleAxis(90, Vector3Right)).Translate(pad), kDark, 45.0f);
        // On the outer face of the pad, half its 0.1 hh thickness from the centre.
        b.AddSocket("Turret" + std::to_string(i), pad + Vector3(0, top ? hh * 0.05f : -hh * 0.05f, 0),
                    top ? Vector3Up : -Vector3Up);
    }
}

std::shared_ptr<Mesh> Battleship(const MeshParams& p) {
    // The lower limits keep zero or negative sizes in data from collapsing or inverting the hull.
    // Width and height are halved here because the part builders take half extents.
    const float L = std::max(p.Get("length", 120.0f), 10.0f);
    const float hw = std::max(p.Get("width", 18.0f), 1.0f) * 0.5f;
    const float hh = std::max(p.Get("height", 12.0f), 1.0f) * 0.5f;
    MeshBuilder b;
    b.SetUVScale(0.05f);
    Hull(b, L, hw, hh);
    Bridge(b, L, hw, hh);
    Engines(b, L, hw, hh);
    TurretMounts(b, L, hw, hh, std::clamp(p.GetInt("turrets", 6), 0, 24));
    return b.Build("battleship");
}

const MeshGeneratorRegistrar registrar("battleship", Battleship);

}  // namespace
