/*
 * Turns the mesh of the neighbouring MeshFilter into draw items, one per material, all sharing the
 * same matrix and distance. Both public queries go through FilterMesh, so an absent filter, an
 * absent mesh and a mesh without triangles are handled alike.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer, Renderer) {}

const Material& MeshRenderer::DefaultMaterial() {
    static const Material material("Standard");
    return material;
}

// The raw pointer outlives the temporary shared_ptr because the filter keeps its own; it must not
// be held past a change of the filter's mesh.
const Mesh* MeshRenderer::FilterMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    return mesh && mesh->triangleCount() > 0 ? mesh : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FilterMesh();
    if (!mesh) return Bounds(transform()->position(), Vector3(0.0f));
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Collect(const Camera& camera, std::vector<DrawItem>& out) {
    const Mesh* mesh = FilterMesh();
    if (!mesh) return;
    const Matrix4x4 model = transform()->localToWorldMatrix();
    // Measured from the object's origin, the matrix's translation column, not from the mesh's
    // bounds.
    const float distance = Distance(Vector3(model[3]), camera.transform()->position());
    for (const Material* m : DrawMaterials(DefaultMaterial())) out.push_back({mesh, m, model, nullptr, distance});
}

}  // namespace engine
