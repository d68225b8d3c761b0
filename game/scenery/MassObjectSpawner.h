#pragma once
// Fills a sphere around itself with copies of one template (asteroids, debris): a grid of
// numX x numY x numZ cells centred on the spawner, each cell jittered by a random length in
// [minRandomOffset, maxRandomOffset] in a random direction, turned by random whole degrees and
// scaled uniformly in [minRandomScale, maxRandomScale]. A cell farther than distanceCutoff from the
// centre is pulled onto the sphere when it lies less than maxDistMargin beyond it, and left empty
// otherwise. The copies are children of the spawner and take MaterialToSet when it is set.
//
// The layout is planned, then placed: a planned layout can be handed back later (UseLayout), so
// a field can be rebuilt exactly as it was.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class MassObjectSpawner : public engine::Component {
public:
    // One copy, relative to the spawner's position.
    struct Placement {
        engine::Vector3 offset;
        engine::Vector3 euler;
        float scale = 1;
    };

    // Draws the layout from the current fields.
    std::vector<Placement> PlanLayout() const;
    // The next CreateObjects places this layout instead of drawing one.
    void UseLayout(std::vector<Placement> layout) { _layout = std::move(layout); }
    void CreateObjects();

    void Start() override;

    engine::Ref<engine::Material> MaterialToSet;
    // "template" in data.
    engine::Ref<engine::GameObject> templateObject;
    int numX = 20, numY = 2, numZ = 20;
    float spacingX = 300, spacingY = 300, spacingZ = 300;
    float minRandomOffset = 20, maxRandomOffset = 20;
    float minRandomScale = 1, maxRandomScale = 3;
    float distanceCutoff = 1000;
    float maxDistMargin = 0;

private:
    std::optional<Placement> PlanCell(int i, int j, int k) const;
    void Place(const Placement& placement);

    std::optional<std::vector<Placement>> _layout;
};
