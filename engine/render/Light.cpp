/*
 * Keeps the enabled lights in one list, in order of enabling. The front one is the sun, so
 * disabling it hands the role to the next.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentType.h"

namespace engine {
namespace {

std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

ENGINE_COMPONENT(Light, Component) {
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("ambientColor", &Light::ambientColor);
}

Light* Light::sun() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Light::OnEnable() {
    // Enabling twice adds no second entry and keeps the light's place.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Light::OnDisable() { std::erase(Enabled(), this); }

Light::~Light() { std::erase(Enabled(), this); }

}  // namespace engine
