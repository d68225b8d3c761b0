/*
 * Switches the music's target volume on two GameModel events and lets Update glide toward it. The
 * handlers only store the target, so a change in mid-fade turns the fade around from the current
 * volume.
 */
#include "game/scenery/GameMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "game/core/GameModel.h"

ENGINE_COMPONENT(GameMusic, engine::Component) {
    t.Field("_audio", &GameMusic::_audio);
    t.Field("_targetVolume", &GameMusic::_targetVolume);
    t.Method("OnWin", &GameMusic::OnWin);
    t.Method("OnStart", &GameMusic::OnStart);
}

void GameMusic::OnEnable() {
    GameModel::OnPlayerWin.AddListener(this, &GameMusic::OnWin);
    GameModel::OnStart.AddListener(this, &GameMusic::OnStart);
}

void GameMusic::OnDisable() {
    GameModel::OnPlayerWin.RemoveListener(this, &GameMusic::OnWin);
    GameModel::OnStart.RemoveListener(this, &GameMusic::OnStart);
}

void GameMusic::OnWin() { _targetVolume = kWinVolume; }

void GameMusic::OnStart() { _targetVolume = kPlayVolume; }

void GameMusic::Update() {
    if (!_audio) return;
    // Scaling by the frame time keeps the pace independent of the frame rate: going from 0.5 to
    // 0.1 takes 0.8 s.
    _audio->volume = engine::MoveTowards(_audio->volume, _targetVolume, kFadePerSecond * engine::Time::deltaTime());
}
