#include "engine/audio/AudioClips.h"

#include <map>
#include <memory>
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavLoader.h"
#include "engine/core/Log.h"
#include "engine/data/ContentPath.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Synthesised() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

std::unique_ptr<Object> LoadClip(const std::filesystem::path& file, std::string& error) {
    WavResult wav = LoadWav(file, file.stem().string());
    error = wav.error;
    return std::move(wav.clip);
}

const bool registered = [] {
    Resources::RegisterLoader(typeid(AudioClip), "AudioClip", ".wav", LoadClip);
    return true;
}();

bool IsFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

AudioClip* AudioClips::Get(std::string_view name) {
    const std::string path = "sounds/" + std::string(name);
    // A refused name or a broken file is reported by Resources and never replaced by a made-up sound.
    const ContentFile file = ResolveContentPath(Resources::Root(), path, ".wav");
    if (!file.problem.empty() || IsFile(file.file)) return Resources::Load<AudioClip>(path);
    auto& made = Synthesised();
    if (auto it = made.find(name); it != made.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip = SynthesizeClip(name);
    if (!clip) {
        Log::Error("No sound named " + std::string(name));
        return nullptr;
    }
    return made.emplace(std::string(name), std::move(clip)).first->second.get();
}

void AudioClips::Clear() { Synthesised().clear(); }

}  // namespace engine
