// Cargo: a framed crate and a ribbed shipping container. "size" scales the crate, "length" the
// container; "paint" (0 to 3) picks the container's colour.
#include <algorithm>
#include <array>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using namespace engine;

const Color kFrame(0.22f, 0.23f, 0.25f, 1);

// Twelve bars along the edges of a box, standing a little proud of its faces.
void Frame(MeshBuilder& b, Vector3 size, float bar) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes across the bar; at[axis] stays 0, so the bar is centred along its edge.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 extent(bar), at(0.0f);
            // Each end reaches a quarter bar past the corner, while the crossing bars reach half a
            // bar, so end faces never share a plane with them. A 1.5 crate has bars of 0.15 that
            // are 1.575 long.
            extent[axis] = size[axis] + bar * 0.5f;
            // Bit 0 of corner picks the side along u and bit 1 the side along v, giving the four
            // parallel edges.
            at[u] = (corner & 1 ? h[u] : -h[u]);
            at[v] = (corner & 2 ? h[v] : -h[v]);
            b.Add(Solid::Box(extent).Translate(at), kFrame);
        }
    }
}

std::shared_ptr<Mesh> Crate(const MeshParams& p) {
    // The lower limit also keeps 1 / s below finite.
    const float s = std::max(p.Get("size", 1.5f), 0.05f);
    MeshBuilder b;
    b.SetUVScale(1.0f / s);
    b.Add(Solid::Box(Vector3(s)), Color(0.58f, 0.52f, 0.38f, 1));
    Frame(b, Vector3(s), s * 0.1f);
    // Cross straps on the four sides.
    for (int side = 0; side < 4; ++side) {
        const Quaternion turn = AngleAxis(90.0f * static_cast<float>(side), Vector3Up);
        // The order matters: tilt in the face's plane, move out to the front face, then turn about
        // the vertical axis to reach the side. Turning before the move would leave all four straps
        // at the front.
        b.Add(Solid::Box({s * 0.9f, s * 0.12f, s * 0.04f}).Rotate(AngleAxis(45, Vector3Forward)).Translate({0, 0, s * 0.5f}).Rotate(turn),
              kFrame);
    }
    return b.Build("crate");
}

std::shared_ptr<Mesh> Container(const MeshParams& p) {
    static const std::array<Color, 4> paints = {Color(0.62f, 0.2f, 0.14f, 1), Color(0.16f, 0.32f, 0.58f, 1),
                                                Color(0.2f, 0.45f, 0.25f, 1), Color(0.8f, 0.5f, 0.12f, 1)};
    const float length = std::max(p.Get("length", 6.0f), 1.0f);
    const Vector3 size(2.4f, 2.6f, length);
    // Values outside 0 to 3 take the nearest paint.
    const Color paint = paints[std::clamp(p.GetInt("paint", 0), 0, 3)];
    MeshBuilder b;
    b.Add(Solid::Box(size), paint);
    // At least 3 ribs, so ribs - 1 below is never zero. A length of 1 would otherwise give one
    // rib.
    const int ribs = std::max(3, static_cast<int>(length / 0.6f));
    for (int i = 0; i < ribs; ++i) {
        // Evenly spaced with both end ribs at 0.45 of the length, which is -2.7 and 2.7 for a
        // length of 6.
        const float z = -length * 0.45f + length * 0.9f * static_cast<float>(i) / static_cast<float>(ribs - 1);
        b.AddMirrored(Solid::Box({0.12f, size.y * 0.9f, 0.22f}).Translate({size.x * 0.5f, 0, z}), paint * 0.8f);
    }
    Frame(b, size, 0.22f);
    return b.Build("container");
}

const MeshGeneratorRegistrar crate("crate", Crate);
const MeshGeneratorRegistrar container("container", Container);

}  // namespace
