/*
 * Builds a field of template copies in two steps: PlanLayout asks PlanCell about each grid cell
 * and keeps the placements that pass the distance cutoff, then CreateObjects hands them to Place,
 * which instantiates them. A layout stored by UseLayout replaces planning for one CreateObjects
 * call, so it must be set before Start to shape the first field.
 */
#include "game/scenery/MassObjectSpawner.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"

using engine::Random;
using engine::Vector3;

ENGINE_COMPONENT(MassObjectSpawner, engine::Component) {
    t.Field("MaterialToSet", &MassObjectSpawner::MaterialToSet);
    t.Field("template", &MassObjectSpawner::templateObject);
    t.Field("numX", &MassObjectSpawner::numX);
    t.Field("numY", &MassObjectSpawner::numY);
    t.Field("numZ", &MassObjectSpawner::numZ);
    t.Field("spacingX", &MassObjectSpawner::spacingX);
    t.Field("spacingY", &MassObjectSpawner::spacingY);
    t.Field("spacingZ", &MassObjectSpawner::spacingZ);
    t.Field("minRandomOffset", &MassObjectSpawner::minRandomOffset);
    t.Field("maxRandomOffset", &MassObjectSpawner::maxRandomOffset);
    t.Field("minRandomScale", &MassObjectSpawner::minRandomScale);
    t.Field("maxRandomScale", &MassObjectSpawner::maxRandomScale);
    t.Field("distanceCutoff", &MassObjectSpawner::distanceCutoff);
    t.Field("maxDistMargin", &MassObjectSpawner::maxDistMargin);
    t.Method("CreateObjects", &MassObjectSpawner::CreateObjects);
}

namespace {

// Draws points in the cube from -1 to 1 until one falls inside the unit sphere, as about half do;
// this spreads them evenly without crowding the centre.
Vector3 InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

// Puts the middle of the row at zero: 20 cells 300 apart run from -2850 to 2850, and 2 cells sit
// at -150 and 150.
float Centred(float spacing, int index, int count) { return spacing * (index - (count - 1) / 2.0f); }

float WholeDegrees() { return static_cast<float>(Random::Range(0, 360)); }

}  // namespace

void MassObjectSpawner::Start() { CreateObjects(); }

std::optional<MassObjectSpawner::Placement> MassObjectSpawner::PlanCell(int i, int j, int k) const {
    const float r = Random::Range(minRandomOffset, maxRandomOffset);
    const Vector3 u = InsideUnitSphere();
    // The vector u can be shorter than 1, so r is the upper limit of the jitter: r = 20 with a u
    // of length 0.5 shifts the cell by 10.
    Vector3 offset =
        Vector3{Centred(spacingX, i, numX), Centred(spacingY, j, numY), Centred(spacingZ, k, numZ)} + r * u;
    const float d = glm::length(offset);
    if (d > distanceCutoff) {
        // With a cutoff of 1000 and a margin of 200, a cell at 1100 is pulled in to 1000 and one
        // at 1200 is dropped; a margin of 0 drops everything beyond the cutoff.
        if (d - distanceCutoff >= maxDistMargin) return std::nullopt;
        offset = offset / d * distanceCutoff;
    }
    Placement placement{offset, {}, 1};
    placement.euler.x = WholeDegrees();
    placement.euler.y = WholeDegrees();
    placement.euler.z = WholeDegrees();
    placement.scale = Random::Range(minRandomScale, maxRandomScale);
    return placement;
}

std::vector<MassObjectSpawner::Placement> MassObjectSpawner::PlanLayout() const {
    std::vector<Placement> layout;
    for (int i = 0; i < numX; ++i)
        for (int j = 0; j < numY; ++j)
            for (int k = 0; k < numZ; ++k)
                if (auto cell = PlanCell(i, j, k)) layout.push_back(*cell);
    return layout;
}

void MassObjectSpawner::CreateObjects() {
    const std::vector<Placement> layout = _layout ? std::move(*_layout) : PlanLayout();
    // A moved-from optional still holds a value, so without the reset the next call would place
    // that leftover instead of drawing a new layout.
    _layout.reset();
    if (!templateObject) return;
    for (const Placement& placement : layout) Place(placement);
}

void MassObjectSpawner::Place(const Placement& placement) {
    engine::GameObject* copy = engine::Instantiate(templateObject.get(), transform()->position() + placement.offset,
                                                   engine::Euler(placement.euler), transform());
    if (!copy) return;
    if (MaterialToSet)
        if (auto* renderer = copy->GetComponentInChildren<engine::MeshRenderer>(true))
            renderer->sharedMaterials = {MaterialToSet};
    copy->transform()->SetLocalScale(Vector3(placement.scale));
}
