#pragma once
// A sound, held in the mixer's format: 32-bit float stereo at the mixer's rate. The samples are
// shared, so a voice still playing keeps them alive after the clip itself is gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    // Interleaved left/right samples; a trailing half frame is dropped.
    AudioClip(std::string name, std::vector<float> stereo);
    static std::unique_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono);

    const std::string& name() const { return name_; }
    int frames() const;
    float length() const;  // seconds
    const std::shared_ptr<const std::vector<float>>& samples() const { return samples_; }

private:
    std::string name_;
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine
