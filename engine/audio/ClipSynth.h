#pragma once
// The game's sounds made from waveforms, noise and envelopes, for when no recorded file stands in
// their place: "laser", "missile", "explosion", "hit", "shield", "engine_hum", "button_click" and
// "music_loop". The two loops repeat without a seam. The same name always gives the same samples.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Null for a name it does not know.
std::unique_ptr<AudioClip> SynthesizeClip(std::string_view name);
const std::vector<std::string_view>& SynthesizedClipNames();

}  // namespace engine
