#pragma once
// The saved controls mode, and the event that tells the on-screen controls it changed.
//
//   Controls()          the mode named under CONTROLS_SAVED; Keyboard when the key is absent, and
//                       Keyboard with a warning in the log when it holds any other name
//   SetControls(mode)   stores the mode's name ("Keyboard", "Joystick" or "Mobile")
//   SelectControlsGameEvent   raised by the toggle after it stored a new mode, synchronously
//   LockMouse(true)     pointer locked to the window and hidden, except in Mobile mode, where the
//                       mouse stands in for a finger and stays free and visible
//   LockMouse(false)    pointer free and visible
#include "engine/core/Event.h"
#include "game/controls/ControlsType.h"

class ControlsModel {
public:
    ControlsModel() = delete;

    static constexpr const char* CONTROLS_SAVED = "CONTROLS_SAVED";

    static ControlsType Controls();
    static void SetControls(ControlsType value);

    static engine::Event<> SelectControlsGameEvent;
    // With no subscribers it does nothing.
    static void InvoleSelectControlsGameEvent();

    static void LockMouse(bool doLock);

    static const char* NameOf(ControlsType value);
};
