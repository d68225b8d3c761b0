#pragma once
// The base of every input component: once initialized and started it runs its input step each
// frame, optionally only in chosen game states.
//
//   frame step   nothing while inactive; with specifyCompatibleGameStates and a game-state manager
//                in the scene, InputUpdate runs only in a listed state (an empty list blocks all
//                input); without a manager, or with the flag clear, it runs every frame
//   scene start  Initialize(); true makes the input initialized and active
//   StartInput   activates an initialized input; StopInput deactivates, it stays initialized
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameState.h"

namespace Ostra::Fleetline {

class GeneralInput : public engine::Component {
public:
    bool specifyCompatibleGameStates = false;
    std::vector<GameState> compatibleGameStates;
    bool initialized = false;
    bool inputActive = false;

    bool Initialized() const { return initialized; }
    virtual bool InputActive() const { return inputActive; }

    void Start() override;
    virtual void StartInput();
    virtual void StopInput();
    virtual bool Initialize();
    // The per-input work of subclasses; the base does nothing.
    virtual void InputUpdate() {}
    void Update() override;

private:
    bool InCompatibleGameState() const;
};

}  // namespace Ostra::Fleetline
