#pragma once
// A closed shape as shared corner positions and index triples: what the mesh generators build
// their parts from. A solid's winding does not matter; MeshBuilder turns every part outward.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Solid {
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> triangles;

    // An outline of corners around an axis, all rings of a loft with the same count.
    using Ring = std::vector<Vector3>;

    static Solid Box(Vector3 size);
    // Rings joined in order, side by side; a ring of one point is a tip. Open ends are capped
    // with a fan around the ring's centre. A closed loft joins the last ring to the first (a torus).
    static Solid Loft(const std::vector<Ring>& rings, bool closed = false);
    // Around the z axis unless said otherwise.
    static Solid Cylinder(float radius, float length, int segments);
    static Solid Cone(float radius, float length, int segments);
    static Solid Sphere(float radius, int segments, int stacks);
    static Solid Capsule(float radius, float length, int segments, int stacks);
    // In the x-y plane around the z axis.
    static Solid Torus(float radius, float tubeRadius, int segments, int tubeSegments);
    // A sphere of nearly even triangles: an icosahedron split `subdivisions` times.
    static Solid Icosphere(float radius, int subdivisions);

    // n corners of an ellipse in the x-y plane at height z, starting at +x, turning towards +y.
    static Ring Ellipse(float halfWidth, float halfHeight, float z, int corners, float turnDegrees = 0);

    Solid& Transform(const Matrix4x4& matrix);
    Solid& Translate(Vector3 offset);
    Solid& Rotate(Quaternion rotation);
    Solid& Scale(Vector3 factors);
};

}  // namespace engine
