/*
 * Keeps the recipes in one map by name. Make runs the recipe on every call and caches no clip.
 */
#include "engine/audio/SoundRecipes.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so registration from static initialisers works whatever order they run in.
// std::less<> allows lookup by string_view.
std::map<std::string, SoundRecipe, std::less<>>& Recipes() {
    static std::map<std::string, SoundRecipe, std::less<>> recipes;
    return recipes;
}

}  // namespace

void SoundRecipes::Register(std::string name, SoundRecipe recipe) { Recipes()[std::move(name)] = std::move(recipe); }

std::vector<std::string> SoundRecipes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    return names;
}

std::unique_ptr<AudioClip> SoundRecipes::Make(std::string_view name) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return nullptr;
    return AudioClip::FromMono(std::string(name), it->second());
}

}  // namespace engine
