/*
 * Generates closed triangle shapes, either by stacking rings of points or from a fixed table of
 * corners. Cylinder, cone, sphere and capsule describe a profile of radius and height, Lathe turns
 * it into rings, and Loft joins neighbouring rings and caps the open ends; the torus passes its
 * own rings to a closed Loft. The box and the icosphere list their corners directly. The
 * transforms move positions in place and leave the triangles alone.
 */
#include "engine/render/Solid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

using Index = std::uint32_t;

void AddTriangle(Solid& s, Index a, Index b, Index c) {
    s.triangles.insert(s.triangles.end(), {a, b, c});
}

Index AddPoint(Solid& s, Vector3 p) {
    s.positions.push_back(p);
    return static_cast<Index>(s.positions.size() - 1);
}

Vector3 Centre(const Solid::Ring& ring) {
    Vector3 sum(0.0f);
    for (const Vector3& p : ring) sum += p;
    return sum / static_cast<float>(ring.size());
}

// Fans around an added centre point. A ring running counter-clockwise around +z gets a cap facing
// -z. A tip has one point and gets no cap.
void Cap(Solid& s, Index first, std::size_t count, Vector3 centre) {
    if (count < 3) return;
    const Index c = AddPoint(s, centre);
    for (std::size_t j = 0; j < count; ++j) {
        const Index a = first + static_cast<Index>(j);
        const Index b = first + static_cast<Index>((j + 1) % count);
        AddTriangle(s, c, b, a);
    }
}

// Joins two consecutive rings; either may be a single tip.
void Bridge(Solid& s, Index a, std::size_t na, Index b, std::size_t nb) {
    // Each step covers the quad between corners j and k with two triangles; at a tip one of them
    // would collapse, so it is left out. Two rings of 8 give 16 triangles, a ring of 8 and a tip
    // give 8. Counts above one have to match, or the smaller ring's indices run on into points
    // beyond it.
    const std::size_t n = std::max(na, nb);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t k = (j + 1) % n;
        const Index a0 = a + static_cast<Index>(na == 1 ? 0 : j);
        const Index a1 = a + static_cast<Index>(na == 1 ? 0 : k);
        const Index b0 = b + static_cast<Index>(nb == 1 ? 0 : j);
        const Index b1 = b + static_cast<Index>(nb == 1 ? 0 : k);
        if (na > 1) AddTriangle(s, a0, a1, b0);
        if (nb > 1) AddTriangle(s, a1, b1, b0);
    }
}

// A round profile: (radius, z) pairs from one end to the other, ends of radius 0 become tips.
Solid Lathe(const std::vector<std::pair<float, float>>& profile, int segments) {
    std::vector<Solid::Ring> rings;
    for (auto [r, z] : profile) {
        if (r <= 0) rings.push_back({Vector3(0, 0, z)});
        else rings.push_back(Solid::Ellipse(r, r, z, segments));
    }
    return Solid::Loft(rings);
}

}  // namespace

// The turn is added to the angle before the half sizes apply, so corners slide along the outline
// while its axes stay on x and y. Four corners turned by 45 with half sizes of 1 start at about
// (0.71, 0.71).
Solid::Ring Solid::Ellipse(float halfWidth, float halfHeight, float z, int corners, float turnDegrees) {
    Ring ring;
    for (int i = 0; i < corners; ++i) {
        const float a = (static_cast<float>(i) / static_cast<float>(corners)) * 2.0f * Pi + turnDegrees * Deg2Rad;
        ring.emplace_back(std::cos(a) * halfWidth, std::sin(a) * halfHeight, z);
    }
    return ring;
}

Solid Solid::Box(Vector3 size) {
    const Vector3 h = size * 0.5f;
    Solid s;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 is (+, -, +). The face table
    // relies on this numbering.
    for (int i = 0; i < 8; ++i)
        s.positions.emplace_back(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    // Two triangles per face; MeshBuilder settles which way they face.
    const Index faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        AddTriangle(s, f[0], f[1], f[2]);
        AddTriangle(s, f[0], f[2], f[3]);
    }
    return s;
}

Solid Solid::Loft(const std::vector<Ring>& rings, bool closed) {
    Solid s;
    std::vector<Index> starts;
    for (const Ring& ring : rings) {
        starts.push_back(static_cast<Index>(s.positions.size()));
        s.positions.insert(s.positions.end(), ring.begin(), ring.end());
    }
    const std::size_t count = rings.size();
    // Three open rings need two joins; closed, the modulo below adds a third from the last ring
    // back to the first.
    const std::size_t joins = closed ? count : count - 1;
    for (std::size_t i = 0; i < joins; ++i) {
        const std::size_t k = (i + 1) % count;
        Bridge(s, starts[i], rings[i].size(), starts[k], rings[k].size());
    }
    if (!closed && count > 0) {
        Cap(s, starts.front(), rings.front().size(), Centre(rings.front()));
        // The cap of the last ring faces the other way from the first one's.
        const Index capEnd = static_cast<Index>(s.triangles.size());
        Cap(s, starts.back(), rings.back().size(), Centre(rings.back()));
        for (std::size_t t = capEnd; t < s.triangles.size(); t += 3) std::swap(s.triangles[t + 1], s.triangles[t + 2]);
    }
    return s;
}

Solid Solid::Cylinder(float radius, float length, int segments) {
    return Lathe({{radius, -length * 0.5f}, {radius, length * 0.5f}}, segments);
}

// The zero radius makes a tip at the +z end, so just the base is capped: 8 segments give 10 points
// and 16 triangles.
Solid Solid::Cone(float radius, float length, int segments) {
    return Lathe({{radius, -length * 0.5f}, {0.0f, length * 0.5f}}, segments);
}

Solid Solid::Sphere(float radius, int segments, int stacks) {
    std::vector<std::pair<float, float>> profile;
    for (int i = 0; i <= stacks; ++i) {
        const float a = Pi * static_cast<float>(i) / static_cast<float>(stacks);
        // The poles are set to exactly 0, since the sine of pi in floats need not be, and a tiny
        // ring could replace the tip.
        const float r = (i == 0 || i == stacks) ? 0.0f : std::sin(a) * radius;
        profile.emplace_back(r, -std::cos(a) * radius);
    }
    return Lathe(profile, segments);
}

Solid Solid::Capsule(float radius, float length, int segments, int stacks) {
    // Two half spheres apart by the straight part; `length` is the whole capsule's.
    const float straight = std::max(length - 2.0f * radius, 0.0f) * 0.5f;
    // With radius 1, length 4 and 4 stacks, half is 2 and the heights are -2, -1.71, -1, 1, 1.71
    // and 2. A length under two radii leaves no straight part, and the result is a sphere of the
    // given radius.
    const int half = std::max(stacks / 2, 1);
    std::vector<std::pair<float, float>> profile;
    for (int i = 0; i <= half; ++i) {
        const float a = 0.5f * Pi * static_cast<float>(i) / static_cast<float>(half);
        profile.emplace_back(i == 0 ? 0.0f : std::sin(a) * radius, -straight - std::cos(a) * radius);
    }
    // Counts down so that the profile keeps rising from the equator to the upper tip.
    for (int i = half; i >= 0; --i) {
        const float a = 0.5f * Pi * static_cast<float>(i) / static_cast<float>(half);
        profile.emplace_back(i == 0 ? 0.0f : std::sin(a) * radius, straight + std::cos(a) * radius);
    }
    return Lathe(profile, segments);
}

Solid Solid::Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    std::vector<Ring> rings;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 centre(std::cos(a) * radius, std::sin(a) * radius, 0.0f);
        // Each tube ring lies in the plane of out and z: radius 2 and tube radius 0.5 span 1.5 to
        // 2.5 from the axis.
        const Vector3 out = Normalized(centre);
        Ring ring;
        for (int j = 0; j < tubeSegments; ++j) {
            const float b = 2.0f * Pi * static_cast<float>(j) / static_cast<float>(tubeSegments);
            ring.push_back(centre + out * (std::cos(b) * tubeRadius) + Vector3(0, 0, std::sin(b) * tubeRadius));
        }
        rings.push_back(std::move(ring));
    }
    return Loft(rings, true);
}

Solid Solid::Icosphere(float radius, int subdivisions) {
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    Solid s;
    s.positions = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                   {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    s.triangles = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
                   3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    // Each level splits every triangle in four: 20 triangles and 12 points become 80 and 42, then
    // 320 and 162.
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<Index, Index>, Index> middles;
        auto middle = [&](Index a, Index b) {
            // Sorting the pair gives both triangles along an edge the same key, so they share one
            // midpoint; otherwise each would add its own copy.
            const auto key = std::minmax(a, b);
            auto [it, added] = middles.try_emplace(key, 0);
            if (added) it->second = AddPoint(s, (s.positions[a] + s.positions[b]) * 0.5f);
            return it->second;
        };
        std::vector<Index> next;
        for (std::size_t t = 0; t < s.triangles.size(); t += 3) {
            const Index a = s.triangles[t], b = s.triangles[t + 1], c = s.triangles[t + 2];
            const Index ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        s.triangles = std::move(next);
    }
    // Midpoints stay on the icosahedron's flat faces until here, where one push to the radius
    // rounds all levels at once.
    for (Vector3& p : s.positions) p = Normalized(p) * radius;
    return s;
}

Solid& Solid::Transform(const Matrix4x4& matrix) {
    for (Vector3& p : positions) p = Vector3(matrix * Vector4(p, 1.0f));
    return *this;
}

Solid& Solid::Translate(Vector3 offset) {
    for (Vector3& p : positions) p += offset;
    return *this;
}

Solid& Solid::Rotate(Quaternion rotation) {
    for (Vector3& p : positions) p = rotation * p;
    return *this;
}

// Scales about the origin, so order counts in a chain: x = 1 scaled by 2 and then moved by 3 ends
// at 5, the other way round at 8.
Solid& Solid::Scale(Vector3 factors) {
    for (Vector3& p : positions) p *= factors;
    return *this;
}

}  // namespace engine
