#pragma once
// What draws an object. A renderer has shared materials, which many renderers may hold, and hands
// out its own copy of one on first asking through material(): changing that copy changes this
// renderer alone. Data names shared materials by path ("materials/Hull", a .material file).
//
// Subclasses say what to draw for a camera (Collect) and where they are (bounds); a subclass that
// overrides OnEnable or OnDisable calls the base version.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    std::vector<Ref<Material>> sharedMaterials;

    Material* sharedMaterial() const;
    // Materials made in code: the renderer keeps them alive.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material, made on first call (and then also its
    // sharedMaterial). Null when it has no material.
    Material* material();
    // Own copies of all materials, made where still shared.
    std::vector<Material*> materials();

    // World-space box around what this renderer draws, for culling.
    virtual Bounds bounds() const = 0;
    virtual void Collect(const Camera& camera, std::vector<DrawItem>& out) = 0;

    // Every enabled renderer, in order of enabling.
    static const std::vector<Renderer*>& all();

    void OnEnable() override;
    void OnDisable() override;
    // Off the list even if it goes without OnDisable running.
    ~Renderer() override;

protected:
    // Materials to draw with: the shared ones, or `fallback` when there are none.
    std::vector<const Material*> DrawMaterials(const Material& fallback) const;

private:
    Material* OwnCopy(std::size_t index);
    void DropUnused();
    std::vector<std::shared_ptr<Material>> held_;
    // Held too, so a freed copy's address can never be mistaken for a new copy.
    std::vector<std::shared_ptr<Material>> ownCopies_;
};

}  // namespace engine
