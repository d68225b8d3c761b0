#pragma once
// Sounds made from a recipe (waveforms, noise and envelopes) instead of a recorded file. Recipes
// register by name from static initialisers, the engine holding none of its own; AudioClips and
// the "sounds/NAME" resources fall back to the recipe of that name where no file stands in its
// place. A recipe gives mono samples at the mixer's rate, the same ones every time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using SoundRecipe = std::function<std::vector<float>()>;

class SoundRecipes {
public:
    // A second recipe of the same name replaces the first.
    static void Register(std::string name, SoundRecipe recipe);
    static std::vector<std::string> Names();
    // The clip the recipe makes, named after it; null for a name no recipe has.
    static std::unique_ptr<AudioClip> Make(std::string_view name);
};

struct SoundRecipeRegistrar {
    SoundRecipeRegistrar(const char* name, SoundRecipe recipe) { SoundRecipes::Register(name, std::move(recipe)); }
};

}  // namespace engine
