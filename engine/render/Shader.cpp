/*
 * Keeps one process-wide table of shaders by name, filled through Register and read through Find.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <memory>

namespace engine {
namespace {

// Shaders live as long as the process: materials point at them.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    // Created on first call, so registrars in other source files can run in whatever order static
    // initialisation takes.
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

}  // namespace

const ShaderProperty* Shader::FindProperty(std::string_view property) const {
    auto it = std::find_if(properties.begin(), properties.end(), [&](const ShaderProperty& p) { return p.name == property; });
    return it == properties.end() ? nullptr : &*it;
}

const Shader* Shader::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second.get();
}

void Shader::Register(Shader shader) {
    auto& slot = Registry()[shader.name];
    // Overwrites in place, so pointers from Find stay valid; those from FindProperty do not.
    if (slot) *slot = std::move(shader);
    else slot = std::make_unique<Shader>(std::move(shader));
}

}  // namespace engine
