/*
 * Keeps the list of enabled renderers and manages who owns their materials. The slots in
 * sharedMaterials only refer to materials; held_ and ownCopies_ keep alive those set from code and
 * those cloned for this renderer. Asking for an own copy rewrites the slot, so later drawing uses
 * the copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/ComponentType.h"

namespace engine {
namespace {

// A local static exists from its first use, whatever order the program's globals start in.
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

ENGINE_COMPONENT(Renderer, Component) { t.Field("materials", &Renderer::sharedMaterials); }

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // The reference is taken before the move, which leaves material null. Only the first slot
    // changes; others stay.
    const Ref<Material> ref(material.get());
    if (material) held_.push_back(std::move(material));
    if (sharedMaterials.empty()) sharedMaterials.push_back(ref);
    else sharedMaterials.front() = ref;
    DropUnused();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials.clear();
    for (auto& m : materials) {
        sharedMaterials.emplace_back(m.get());
        if (m) held_.push_back(std::move(m));
    }
    DropUnused();
}

// Releases held materials that no slot refers to, so it must run after the slots are updated.
void Renderer::DropUnused() {
    std::erase_if(held_, [this](const auto& m) {
        return std::none_of(sharedMaterials.begin(), sharedMaterials.end(), [&](const auto& r) { return r.get() == m.get(); });
    });
}

Material* Renderer::OwnCopy(std::size_t index) {
    Ref<Material>& slot = sharedMaterials[index];
    if (!slot) return nullptr;
    // A slot that already points at one of our copies is returned as it is; otherwise each call
    // would clone again and lose earlier changes.
    auto own = std::find_if(ownCopies_.begin(), ownCopies_.end(), [&](const auto& m) { return m.get() == slot.get(); });
    if (own != ownCopies_.end()) return slot.get();
    ownCopies_.push_back(slot->Clone());
    slot = Ref<Material>(ownCopies_.back().get());
    return slot.get();
}

Material* Renderer::material() { return sharedMaterials.empty() ? nullptr : OwnCopy(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    // Empty slots give null entries, so positions match sharedMaterials. DrawMaterials drops them
    // instead.
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

std::vector<const Material*> Renderer::DrawMaterials(const Material& fallback) const {
    std::vector<const Material*> out;
    for (const auto& m : sharedMaterials)
        if (m) out.push_back(m.get());
    if (out.empty()) out.push_back(&fallback);
    return out;
}

const std::vector<Renderer*>& Renderer::all() { return Enabled(); }

void Renderer::OnEnable() {
    // The search keeps a second OnEnable from listing the renderer twice, which would draw it
    // twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Renderer::OnDisable() { std::erase(Enabled(), this); }

Renderer::~Renderer() { std::erase(Enabled(), this); }

}  // namespace engine
