/*
 * Checks the mixer sample by sample, with no world or device around it. Start takes shared samples
 * and settings and returns an id, Mix fills a stereo buffer and moves the voices on, and the id
 * then serves to ask about, seek or stop a voice. Pulling frames is the only clock here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

using engine::Mixer;
using engine::VoiceSettings;

namespace {

using Samples = std::shared_ptr<const std::vector<float>>;

// Stereo frames whose left channel counts up 0, 1, 2, ... and whose right channel is its negative.
Samples Ramp(int frames) {
    // A sample's value tells which frame it was read from, so the expected lists read as positions
    // in the clip.
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(static_cast<float>(i));
        s.push_back(-static_cast<float>(i));
    }
    return std::make_shared<const std::vector<float>>(std::move(s));
}

// Returns the left channel only. Mixing moves the voices on, so some tests call this just to pass
// time and ignore the result.
std::vector<float> Left(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[i * 2]);
    return left;
}

VoiceSettings Pitched(float pitch, bool loop = false) {
    VoiceSettings s;
    s.pitch = pitch;
    s.loop = loop;
    return s;
}

}  // namespace

TEST(Mixer, PitchStepsThroughTheClipInterpolatingBetweenFrames) {
    struct Case {
        const char* label;
        VoiceSettings settings;
        std::vector<float> left;
    };
    // With a looping half step, position 3.5 lies between the last frame, 3, and the first, 0,
    // which gives 1.5.
    const Case cases[] = {
        {"unit pitch plays each frame", Pitched(1), {0, 1, 2, 3, 0, 0}},
        {"double pitch skips every other", Pitched(2), {0, 2, 0, 0, 0, 0}},
        {"half pitch interpolates", Pitched(0.5f), {0, 0.5f, 1, 1.5f, 2, 2.5f}},
        {"a loop wraps to the start", Pitched(1, true), {0, 1, 2, 3, 0, 1}},
        {"a looping half step blends the seam", Pitched(0.5f, true), {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 1.5f}},
        {"pitch zero holds the first frame", Pitched(0), {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Mixer mixer;
        // As many frames are mixed as the case lists, so the longer lists also cover the silence
        // after the end or the wrap.
        mixer.Start(Ramp(4), c.settings);
        EXPECT_EQ(Left(mixer, static_cast<int>(c.left.size())), c.left) << c.label;
    }
}

TEST(Mixer, VoicesSumWithTheirGainsPerEar) {
    Mixer mixer;
    VoiceSettings a;
    a.gainLeft = 0.5f;
    a.gainRight = 0.25f;
    mixer.Start(Ramp(3), a);
    mixer.Start(Ramp(3), VoiceSettings{});
    std::vector<float> out(6);
    mixer.Mix(out.data(), 3);
    // Frame 2 on the right: -2 * 0.25 from the first voice and -2 * 1 from the second make -2.5.
    EXPECT_EQ(out, (std::vector<float>{0, 0, 1.5f, -1.25f, 3, -2.5f}));
}

TEST(Mixer, AVoiceEndsAtItsLastFramePausedHoldsAndStopEnds) {
    Mixer mixer;
    const auto ending = mixer.Start(Ramp(4), VoiceSettings{});
    VoiceSettings hold;
    hold.paused = true;
    const auto paused = mixer.Start(Ramp(4), hold);
    const auto stopped = mixer.Start(Ramp(4), Pitched(1, true));
    Left(mixer, 3);
    EXPECT_TRUE(mixer.Playing(ending));
    // The fourth frame is the clip's last, and the voice counts as ended as soon as it has been
    // mixed.
    Left(mixer, 1);
    EXPECT_FALSE(mixer.Playing(ending));
    EXPECT_TRUE(mixer.Playing(paused));
    EXPECT_EQ(mixer.Position(paused), 0);
    mixer.Stop(stopped);
    EXPECT_FALSE(mixer.Playing(stopped));
    mixer.RemoveFinished();
    // The ended and the stopped voice are gone; the paused one is not finished and stays.
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_FALSE(mixer.Playing(12345));
}

TEST(Mixer, SeekStaysInsideTheClip) {
    Mixer mixer;
    const auto id = mixer.Start(Ramp(4), VoiceSettings{});
    mixer.Seek(id, 2);
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{2, 3}));
    // A new voice is needed, as the first ran out on frames 2 and 3.
    const auto other = mixer.Start(Ramp(4), VoiceSettings{});
    mixer.Seek(other, 99);
    EXPECT_LT(mixer.Position(other), 4);
    mixer.Seek(other, -5);
    EXPECT_EQ(mixer.Position(other), 0);
}
