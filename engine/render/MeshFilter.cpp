#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentType.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

ENGINE_COMPONENT(MeshFilter, Component) { t.Field("mesh", &MeshFilter::mesh); }

std::shared_ptr<Mesh> MeshFilter::sharedMesh() const {
    // Data may change the name at any time; a bad name is reported once, not every frame.
    if (tried_ && resolvedFrom_ == mesh) return resolved_;
    tried_ = true;
    resolvedFrom_ = mesh;
    resolved_ = mesh.empty() ? nullptr : MeshLibrary::Get(mesh);
    return resolved_;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> value) {
    mesh.clear();
    resolvedFrom_.clear();
    resolved_ = std::move(value);
    tried_ = true;
}

}  // namespace engine
