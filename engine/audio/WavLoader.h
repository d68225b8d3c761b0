#pragma once
// Reads a WAV file and converts it to the mixer's format. A file SDL cannot read, one with no
// samples or one too large to be a game sound is an error with the reason, never a crash.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct WavResult {
    std::unique_ptr<AudioClip> clip;  // null on error
    std::string error;
};

WavResult LoadWav(const std::filesystem::path& file, std::string clipName);

}  // namespace engine
