#include "engine/audio/AudioClips.h"

#include <memory>
#include <string>

#include "engine/audio/SoundRecipes.h"
#include "engine/audio/WavLoader.h"
#include "engine/core/Log.h"
#include "engine/data/ContentPath.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kSoundsFolder = "sounds/";

std::unique_ptr<Object> LoadClip(const std::filesystem::path& file, std::string& error) {
    WavResult wav = LoadWav(file, file.stem().string());
    error = wav.error;
    return std::move(wav.clip);
}

// Only a missing file is replaced: a refused name or a broken file is reported by Resources and
// never covered up by a made-up sound.
std::unique_ptr<Object> MakeClip(std::string_view path) {
    if (!path.starts_with(kSoundsFolder)) return nullptr;
    return SoundRecipes::Make(path.substr(kSoundsFolder.size()));
}

const bool registered = [] {
    Resources::RegisterLoader(typeid(AudioClip), "AudioClip", ".wav", LoadClip, MakeClip);
    return true;
}();

}  // namespace

AudioClip* AudioClips::Get(std::string_view name) {
    const std::string path = std::string(kSoundsFolder) + std::string(name);
    AudioClip* clip = Resources::Load<AudioClip>(path);
    if (clip) return clip;
    // Resources says nothing of a sound that is simply not there.
    const ContentFile file = ResolveContentPath(Resources::Root(), path, ".wav");
    std::error_code ec;
    if (file.problem.empty() && !std::filesystem::is_regular_file(file.file, ec)) Log::Error("No sound named " + std::string(name));
    return nullptr;
}

}  // namespace engine
