/*
 * Loads a WAV through SDL and turns it into a clip of interleaved float samples. LoadWav checks
 * the file size, lets SDL parse the file, checks the format it reports and passes the raw bytes to
 * Convert. Convert reports failure through its error string, and an empty result without an error
 * means there was no whole frame to convert.
 */
#include "engine/audio/WavLoader.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/audio/AudioFormat.h"

namespace engine {
namespace {

// Far beyond any effect or music loop the game ships; a bigger file is a mistake or an attack.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;
// Limits the conversion buffer separately, because converting can need several times the size of
// the source data.
constexpr size_t kMaxConvertedBytes = 512u * 1024u * 1024u;

// Owns the buffer SDL allocates, so that every return from LoadWav frees it. The pointer stays
// null until a load succeeds, and SDL_FreeWAV accepts null.
struct SdlWav {
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_AudioSpec signal{};
    ~SdlWav() { SDL_FreeWAV(data); }
};

WavResult Fail(std::string error) { return {nullptr, std::move(error)}; }

std::string SdlError(const char* what) {
    const char* detail = SDL_GetError();
    return std::string(what) + (detail && *detail ? std::string(": ") + detail : std::string());
}

std::vector<float> Convert(const SdlWav& wav, std::string& error) {
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wav.signal.format, wav.signal.channels, wav.signal.freq, AUDIO_F32SYS, kAudioChannels,
                          kAudioSampleRate) < 0) {
        error = SdlError("unsupported sample format");
        return {};
    }
    // 16-bit stereo has 4-byte frames, so 1003 bytes are cut to 1000. LoadWav has already refused
    // zero channels and zero bit size, which would make this a division by zero.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.signal.format) / 8 * wav.signal.channels;
    const Uint32 usable = wav.length - wav.length % frameBytes;
    if (usable == 0) return {};
    // SDL converts in place and needs room for the largest intermediate step.
    const size_t room = static_cast<size_t>(usable) * static_cast<size_t>(std::max(1, cvt.len_mult));
    if (room > kMaxConvertedBytes) {
        error = "the file is too large for a sound";
        return {};
    }
    std::vector<Uint8> buffer(room);
    std::memcpy(buffer.data(), wav.data, usable);
    cvt.buf = buffer.data();
    // The length field is an int; the limit on room above also keeps this value in range.
    cvt.len = static_cast<int>(usable);
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = SdlError("cannot convert the samples");
        return {};
    }
    // When the source already has the mixer's format, the copied bytes are the result as they
    // stand.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : usable;
    std::vector<float> out(bytes / sizeof(float));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return out;
}

}  // namespace

WavResult LoadWav(const std::filesystem::path& file, std::string clipName) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Fail("cannot read the file");
    // Checked before opening, so an oversized file is never read into memory.
    if (size > kMaxFileBytes) return Fail("the file is too large for a sound");

    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return Fail(SdlError("cannot open the file"));
    SdlWav wav;
    // The 1 tells SDL to close rw itself, on failure as well, so it must not be closed again here.
    if (!SDL_LoadWAV_RW(rw, 1, &wav.signal, &wav.data, &wav.length)) return Fail(SdlError("not a readable WAV file"));
    if (wav.signal.channels == 0 || wav.signal.freq <= 0 || SDL_AUDIO_BITSIZE(wav.signal.format) == 0)
        return Fail("not a readable WAV file");

    std::string error;
    std::vector<float> samples = Convert(wav, error);
    if (!error.empty()) return Fail(error);
    if (samples.size() < kAudioChannels) return Fail("the file holds no samples");
    return {std::make_unique<AudioClip>(std::move(clipName), std::move(samples)), {}};
}

}  // namespace engine
