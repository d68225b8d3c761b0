#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavLoader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::optional<fs::path> root;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

Library& State() {
    static Library library;
    return library;
}

bool PlainName(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    return std::all_of(part.begin(), part.end(), [](char c) {
        return c != '\\' && c != ':' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    });
}

bool PlainPath(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        if (!PlainName(name.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// The file for a name, when it exists and, links followed, still lies inside the sounds folder.
std::optional<fs::path> SoundFile(std::string_view name) {
    if (!PlainPath(name)) return std::nullopt;
    std::error_code ec;
    const fs::path folder = fs::canonical(AudioClips::contentRoot() / "sounds", ec);
    if (ec) return std::nullopt;
    const fs::path file = fs::canonical(folder / (std::string(name) + ".wav"), ec);
    if (ec || !fs::is_regular_file(file, ec)) return std::nullopt;
    const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (folderEnd != folder.end()) return std::nullopt;
    return file;
}

std::unique_ptr<AudioClip> Load(std::string_view name) {
    if (auto file = SoundFile(name)) {
        WavResult wav = LoadWav(*file, std::string(name));
        if (!wav.clip) Log::Error("Cannot load sound " + std::string(name) + ": " + wav.error);
        return std::move(wav.clip);
    }
    if (auto clip = SynthesizeClip(name)) return clip;
    Log::Error("No sound named " + std::string(name));
    return nullptr;
}

}  // namespace

AudioClip* AudioClips::Get(std::string_view name) {
    auto& clips = State().clips;
    if (auto it = clips.find(name); it != clips.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip = Load(name);
    AudioClip* raw = clip.get();
    // A failed name is remembered too, so a broken file is reported once, not every time it plays.
    clips.emplace(std::string(name), std::move(clip));
    return raw;
}

void AudioClips::SetContentRoot(fs::path root) {
    State().root = std::move(root);
    State().clips.clear();
}

fs::path AudioClips::contentRoot() {
    if (State().root) return *State().root;
    const char* env = std::getenv("FLEETLINE_CONTENT");
    return env && *env ? fs::path(env) : fs::path("data");
}

void AudioClips::Clear() {
    State().root.reset();
    State().clips.clear();
}

}  // namespace engine
