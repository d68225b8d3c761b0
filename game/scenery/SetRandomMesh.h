#pragma once
// Gives its mesh filter (and its mesh collider, if set) one of _meshes, drawn anew each time it is
// enabled, so a pooled rock takes a new shape each time it is reused. Meshes are named as a mesh
// filter names them ("asteroid?seed=4&radius=3").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshCollider;
class MeshFilter;
}  // namespace engine

class SetRandomMesh : public engine::Component {
public:
    void OnEnable() override;

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshCollider> _meshCollider;
    std::vector<std::string> _meshes;
};
