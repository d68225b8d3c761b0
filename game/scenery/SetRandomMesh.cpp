/*
 * Picks a random mesh name on each enable, gives it to the filter and then passes the resulting
 * vertices to the collider.
 */
#include "game/scenery/SetRandomMesh.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

ENGINE_COMPONENT(SetRandomMesh, engine::Component) {
    t.Field("_meshFilter", &SetRandomMesh::_meshFilter);
    t.Field("_meshCollider", &SetRandomMesh::_meshCollider);
    t.Field("_meshes", &SetRandomMesh::_meshes);
}

void SetRandomMesh::OnEnable() {
    if (_meshes.empty() || !_meshFilter) return;
    // The upper bound is exclusive: three meshes give an index of 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(_meshes.size()));
    _meshFilter->mesh = _meshes[index];
    if (!_meshCollider) return;
    if (auto mesh = _meshFilter->sharedMesh()) _meshCollider->SetPoints(mesh->vertices());
}
