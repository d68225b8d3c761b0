/*
 * Checks the synthesised game sounds in two ways. The first test gets each clip by its bare name
 * and measures its samples; the second loads the same names as resources and expects the very same
 * clips. Both walk one shared list of names, so a sound added there is covered by both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/SoundRecipes.h"
#include "engine/data/Resources.h"
#include "tests/support/World.h"

using engine::AudioClips;
using engine::SoundRecipes;

namespace {

const char* const kGameSounds[] = {"laser",      "missile",   "explosion", "hit",       "shield",
                                   "engine_hum", "button_click", "music_loop", "footstep0", "footstep1",
                                   "footstep2",  "jump",      "land"};

TEST(Sounds, EveryGameSoundCanBeSynthesisedAndTheLoopsHaveNoSeam) {
    World world;
    const auto names = SoundRecipes::Names();
    for (const char* name : kGameSounds) {
        ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        engine::AudioClip* clip = AudioClips::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        const auto& s = *clip->samples();
        float peak = 0;
        // The peak is the largest absolute sample: above 0.05 the sound is audible, and above 1 it
        // would leave the sample range.
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // A freshly made clip must repeat the cached one, spot-checked a third of the way in.
        EXPECT_EQ(SoundRecipes::Make(name)->samples()->at(s.size() / 3), s[s.size() / 3]) << name;
    }
    for (auto loop : {"engine_hum", "music_loop"}) {
        const auto& s = *AudioClips::Get(loop)->samples();
        EXPECT_NEAR(s.front(), s[s.size() - 2], 0.02f) << loop;
    }
}

// The shipped content has no recorded files for them, so data gets the made-up sounds.
TEST(Sounds, DataNamesThemInTheSoundsFolder) {
    World world;
    for (const char* name : kGameSounds) {
        engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(std::string("sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip, AudioClips::Get(name)) << name;
    }
}

}  // namespace
