#pragma once
// Sounds by resource name, loaded once and kept for the whole run. "explosion" is
// <content>/sounds/explosion.wav when that file exists, else the synthesised sound of that name.
// Names are plain words joined by "/": nothing outside the sounds folder is ever read.
#include <filesystem>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Null, with the reason in the log, when there is no such sound or its file is broken.
    static AudioClip* Get(std::string_view name);

    // The content folder: FLEETLINE_CONTENT, else "data" under the working directory.
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path contentRoot();
    static void Clear();
};

}  // namespace engine
