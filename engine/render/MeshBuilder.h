#pragma once
// Puts a mesh together from closed parts. Each part is turned to face outward, coloured, and
// shaded: faces that meet at less than the crease angle share smoothed normals, sharper edges stay
// hard. Texture coordinates are projected along each vertex's main normal axis.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Solid.h"

namespace engine {

class MeshBuilder {
public:
    static constexpr float kFlat = 0.0f;

    MeshBuilder& Add(Solid part, Color color = Color(1.0f), float creaseDegrees = kFlat);
    // The part and its mirror image across the x = 0 plane.
    MeshBuilder& AddMirrored(const Solid& part, Color color = Color(1.0f), float creaseDegrees = kFlat);
    MeshBuilder& AddSocket(std::string name, Vector3 position, Vector3 forward = Vector3Forward);
    // Texture repeats per world unit.
    MeshBuilder& SetUVScale(float scale);

    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    void Append(const Solid& part, Color color, float creaseDegrees);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    std::vector<MeshSocket> sockets_;
    float uvScale_ = 0.25f;
};

}  // namespace engine
