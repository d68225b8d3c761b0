#pragma once
// A screenshot key for the windowed game: each press of `key` saves the next frame as
// Screenshot<counter>.png in the player's pictures folder (XDG_PICTURES_DIR, else ~/Pictures when it
// exists), else in a "screenshots" folder beside the saved progress. A number already taken by an
// earlier run is skipped, so no earlier picture is ever overwritten. Headless runs draw nothing and
// save nothing.
#include <filesystem>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

class ScreenShotMaker : public engine::Component {
public:
    // The folder pictures go to; empty when there is none to be had.
    static std::filesystem::path Folder();
    // The first free Screenshot<n>.png in `folder` from `counter` on; `counter` moves past it.
    static std::filesystem::path NextPath(const std::filesystem::path& folder, int& counter);

    void Update() override;

    int counter = 0;
    // F12 rather than a letter: the letters belong to the flight controls.
    engine::KeyCode key = engine::KeyCode::F12;
};
