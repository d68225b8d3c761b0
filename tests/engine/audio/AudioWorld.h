#pragma once
// A world whose frames run the audio back end on the null device, keeping what it mixes. Frames
// of 0.02 s are 960 stereo frames of sound each.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/World.h"

struct AudioWorld : World {
    AudioWorld() {
        engine::Audio::Install(false);
        engine::Audio::StartCapture();
    }
    ~AudioWorld() { engine::Audio::Shutdown(); }

    // A clip holding one level throughout, so a mix of several reads as their sum.
    engine::AudioClip* Level(float level, float seconds) {
        clips.push_back(engine::AudioClip::FromMono("level", std::vector<float>(static_cast<size_t>(seconds * 48000), level)));
        return clips.back().get();
    }

    // A source on a fresh object, set up before it wakes so that playOnAwake has nothing to play.
    engine::AudioSource* Source(engine::AudioClip* clip) {
        engine::GameObject* go = Create("Speaker");
        go->SetActive(false);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->playOnAwake = false;
        go->SetActive(true);
        return source;
    }

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};
