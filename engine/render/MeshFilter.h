#pragma once
// Holds the mesh a MeshRenderer on the same object draws. Data names it by `mesh`: a generator
// with its parameters ("capsule?radius=1&length=4", "sphere?segments=8") or an OBJ file under
// the content folder's meshes/ ("Station.obj"). Code may hand it a mesh directly instead.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::string mesh;

    // The mesh `mesh` names (made or loaded on first use), or the one set in code; null when the
    // name gives none.
    std::shared_ptr<Mesh> sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

private:
    mutable std::shared_ptr<Mesh> resolved_;
    mutable std::string resolvedFrom_;
    mutable bool tried_ = false;
};

}  // namespace engine
