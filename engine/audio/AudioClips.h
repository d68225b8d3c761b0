#pragma once
// Sounds by name, each loaded once. "explosion" is the resource "sounds/explosion", the file
// <content>/sounds/explosion.wav, when there is one, else the synthesised sound of that name.
// Data names clips by resource path ("sounds/explosion") and gets the file only.
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Null, with the reason in the log, when there is no such sound or its file is broken.
    static AudioClip* Get(std::string_view name);
    // Forgets the synthesised sounds; files stay with Resources.
    static void Clear();
};

}  // namespace engine
