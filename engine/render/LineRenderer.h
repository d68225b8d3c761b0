#pragma once
// A strip through a list of points, turned to face the camera: beams, trails, tracers. Points are
// in world space, or in the object's own frame when `useWorldSpace` is off. Width and colour run
// from the start values at the first point to the end values at the last. Without a material it
// draws with an additive one.
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at zero.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored on writing and read as zero.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // A point in world space, whatever space the line keeps its points in.
    Vector3 WorldPoint(int index) const;

    Bounds bounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    Mesh strip_;
};

}  // namespace engine
