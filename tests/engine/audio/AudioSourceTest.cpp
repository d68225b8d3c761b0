/*
 * Drives audio sources through whole world frames and checks both what was heard and what the
 * source reports. A test builds an AudioWorld, which installs the audio back end and starts a
 * capture, makes sources over clips of constant level, and then calls Frames to move time on.
 * TakeCapture hands over the interleaved stereo mixed since the last take, so tests that take it
 * between steps look at one stretch of time only. Constant levels let an expected sample be worked
 * out by adding and scaling.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioWorld.h"

using engine::Audio;
using engine::AudioListener;
using engine::Vector3;

namespace {

// 0.02 s at 48000 frames a second, the rate AudioWorld::Level uses to size its clips.
constexpr int kFramesPerStep = 960;  // one 0.02 s world frame

// The mix is interleaved, so frame 10 has its left sample at index 20 and its right at 21. Going
// through at() makes a capture that is too short throw instead of reading past its end.
float LeftAt(const std::vector<float>& mix, int frame) { return mix.at(static_cast<size_t>(frame) * 2); }
float RightAt(const std::vector<float>& mix, int frame) { return mix.at(static_cast<size_t>(frame) * 2 + 1); }

// Compares with exact zero, and an empty mix counts as silent.
bool Silent(const std::vector<float>& mix) {
    for (float s : mix)
        if (s != 0) return false;
    return true;
}

}  // namespace

// The 0.1 s clip is 4800 sound frames, which is 5 world frames. After 4 it still runs; by 10 only
// the longer one does. Frame 4799 is therefore the last to hold 0.25 + 0.5, and frame 4800 holds
// 0.5 alone.
TEST(AudioSource, TwoSourcesSumUntilTheShorterClipEnds) {
    AudioWorld w;
    auto* shortOne = w.Source(w.Level(0.25f, 0.1f));
    auto* longOne = w.Source(w.Level(0.5f, 1.0f));
    shortOne->Play();
    longOne->Play();
    w.Frames(4);
    EXPECT_TRUE(shortOne->isPlaying());
    w.Frames(6);
    EXPECT_FALSE(shortOne->isPlaying());
    EXPECT_TRUE(longOne->isPlaying());

    const auto mix = Audio::TakeCapture();
    // Asserted, not just expected, because the reads below index up to frame 9599.
    ASSERT_EQ(mix.size(), 10u * kFramesPerStep * 2);
    EXPECT_FLOAT_EQ(LeftAt(mix, 0), 0.75f);
    EXPECT_FLOAT_EQ(RightAt(mix, 4799), 0.75f);
    EXPECT_FLOAT_EQ(LeftAt(mix, 4800), 0.5f);
    EXPECT_FLOAT_EQ(RightAt(mix, 9599), 0.5f);
}

TEST(AudioSource, VolumeMuteMasterVolumeAndPitchShapeWhatIsHeard) {
    struct Case {
        const char* label;
        float volume;
        bool mute;
        float master;
        float pitch;
        float level;      // heard in the first frame
        // 0.2 s is 9600 sound frames: 10 world frames at pitch 1, 5 at pitch 2 and 20 at pitch
        // 0.5.
        int framesToEnd;  // world frames until a 0.2 s clip has played out
    };
    const Case cases[] = {
        {"as recorded", 1, false, 1, 1, 0.5f, 10},
        {"half volume", 0.5f, false, 1, 1, 0.25f, 10},
        {"muted still runs", 1, true, 1, 1, 0, 10},
        {"master volume scales", 1, false, 0.5f, 1, 0.25f, 10},
        {"double pitch ends in half the time", 1, false, 1, 2, 0.5f, 5},
        {"half pitch lasts twice as long", 1, false, 1, 0.5f, 0.5f, 20},
    };
    for (const auto& c : cases) {
        AudioWorld w;
        // The master volume is static and not tied to a source, so each case sets its own value.
        AudioListener::SetVolume(c.master);
        auto* source = w.Source(w.Level(0.5f, 0.2f));
        source->volume = c.volume;
        source->mute = c.mute;
        source->pitch = c.pitch;
        source->Play();
        // Stopping one world frame short and then taking one more pins the end to an exact frame,
        // for the muted source as well.
        w.Frames(c.framesToEnd - 1);
        EXPECT_TRUE(source->isPlaying()) << c.label;
        w.Frames(1);
        EXPECT_FALSE(source->isPlaying()) << c.label;
        EXPECT_FLOAT_EQ(LeftAt(Audio::TakeCapture(), 10), c.level) << c.label;
    }
}

TEST(AudioSource, AOneShotPlaysOverTheClipAndEnds) {
    AudioWorld w;
    auto* source = w.Source(w.Level(0.5f, 1.0f));
    source->Play();
    // The second argument scales the one-shot: 0.5 from the clip plus 0.1 * 2 gives the 0.7
    // expected below.
    source->PlayOneShot(w.Level(0.1f, 0.1f), 2);
    w.Frames(5);
    const auto mix = Audio::TakeCapture();
    EXPECT_FLOAT_EQ(LeftAt(mix, 0), 0.7f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // The clip was stopped above, so from here isPlaying can be true only because of the one-shot,
    // which lasts 5 world frames.
    source->PlayOneShot(w.Level(0.1f, 0.1f));
    EXPECT_TRUE(source->isPlaying());
    w.Frames(4);
    EXPECT_TRUE(source->isPlaying());
    w.Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, ALoopKeepsPlaying) {
    AudioWorld w;
    auto* source = w.Source(w.Level(0.5f, 0.1f));
    source->loop = true;
    source->Play();
    // 50 world frames are one second, ten times round the 0.1 s clip. The place reported stays
    // inside the clip, and the last world frame still sounds.
    w.Frames(50);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.1f);
    EXPECT_FLOAT_EQ(LeftAt(Audio::TakeCapture(), 49 * kFramesPerStep), 0.5f);
}

TEST(AudioSource, PauseHoldsThePlaceAndUnPauseCarriesOn) {
    AudioWorld w;
    auto* source = w.Source(w.Level(0.5f, 0.1f));
    source->Play();
    w.Frames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Throws away the two frames heard before the pause, so that the next capture covers paused
    // time only.
    Audio::TakeCapture();
    // Longer than the 0.06 s left in the clip, so a source that secretly ran on would have ended.
    w.Frames(10);
    EXPECT_TRUE(Silent(Audio::TakeCapture()));
    EXPECT_FLOAT_EQ(source->time(), 0.04f);
    source->UnPause();
    // 0.04 s of 0.1 s had been played, which leaves three world frames: still playing after two,
    // ended after the third.
    w.Frames(2);
    EXPECT_TRUE(source->isPlaying());
    w.Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, TheListenersPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioWorld w;
    AudioListener::SetPause(true);
    auto* held = w.Source(w.Level(0.25f, 0.1f));
    auto* menuClick = w.Source(w.Level(0.5f, 0.1f));
    menuClick->ignoreListenerPause = true;
    held->Play();
    menuClick->Play();
    w.Frames(5);
    EXPECT_FLOAT_EQ(LeftAt(Audio::TakeCapture(), 100), 0.5f);
    // Unlike the source's own Pause, the listener's pause leaves isPlaying true while the place
    // stays at 0.
    EXPECT_TRUE(held->isPlaying());
    EXPECT_EQ(held->time(), 0);
    EXPECT_FALSE(menuClick->isPlaying());

    AudioListener::SetPause(false);
    // The held clip has its full 5 world frames still to play, since none of it was used up during
    // the pause.
    w.Frames(5);
    EXPECT_FLOAT_EQ(LeftAt(Audio::TakeCapture(), 100), 0.25f);
    EXPECT_FALSE(held->isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioWorld w;
    engine::GameObject* go = w.Create("Hum");
    // Switched off first so that the clip is in place before the source is enabled; playOnAwake is
    // left at its default, which must be on for this test.
    go->SetActive(false);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = w.Level(0.5f, 1.0f);
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    Audio::TakeCapture();
    w.Frames(3);
    EXPECT_TRUE(Silent(Audio::TakeCapture()));

    // Play on a disabled source starts nothing and logs a message with the object's name.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(w.Logged("Cannot play the audio source on Hum: it is disabled"));
}

TEST(AudioSource, AClipFreedWhilePlayingIsHeardToItsEnd) {
    AudioWorld w;
    auto* source = w.Source(w.Level(0.5f, 0.1f));
    source->Play();
    // The world owns its clips, so this destroys the one being played. The source's clip then
    // reads empty, yet the sound has to last its 5 world frames, so playback cannot depend on the
    // clip object staying alive.
    w.clips.clear();
    EXPECT_FALSE(source->clip);
    w.Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(LeftAt(Audio::TakeCapture(), 3000), 0.5f);
    w.Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, APlacedSourceIsHeardFromTheListenersSideAndFollowsItsMoves) {
    AudioWorld w;
    w.Create("Ears")->AddComponent<AudioListener>();
    auto* source = w.Source(w.Level(0.5f, 1.0f));
    // Fully placed: at distance 2 to the right, 0.5 is halved to 0.25 and reaches the right ear
    // only.
    source->spatialBlend = 1;
    source->transform()->SetPosition(Vector3(2, 0, 0));
    source->Play();
    w.Frames(1);
    auto mix = Audio::TakeCapture();
    EXPECT_FLOAT_EQ(LeftAt(mix, 10), 0);
    EXPECT_FLOAT_EQ(RightAt(mix, 10), 0.25f);

    // Moved without a new Play: the next frame already uses the new place. Straight ahead at
    // distance 4, both ears get 0.5 / 4 = 0.125.
    source->transform()->SetPosition(Vector3(0, 0, 4));
    w.Frames(1);
    mix = Audio::TakeCapture();
    EXPECT_FLOAT_EQ(LeftAt(mix, 10), 0.125f);
    EXPECT_FLOAT_EQ(RightAt(mix, 10), 0.125f);
}
