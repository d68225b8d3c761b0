#pragma once
// Sounds by name, each loaded once. "explosion" is the resource "sounds/explosion": the file
// <content>/sounds/explosion.wav when there is one, else the sound the recipe "explosion" makes
// (see SoundRecipes). Data names the same clips by resource path ({"resource": "sounds/explosion"})
// and gets the same file or made-up sound.
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Null, with the reason in the log, when there is no such sound or its file is broken.
    static AudioClip* Get(std::string_view name);
};

}  // namespace engine
