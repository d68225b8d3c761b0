#pragma once
// The one format the mixer works in: every clip is converted to it when it loads.
namespace engine {

inline constexpr int kAudioSampleRate = 48000;
inline constexpr int kAudioChannels = 2;  // interleaved left, right

}  // namespace engine
