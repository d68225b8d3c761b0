#pragma once
// What the consent, ad and review tests share: a relaunch that keeps the saved store (every
// process-wide piece of the game and engine starts over), the shipped consent scene loaded with the
// gate leading to an empty scene, and the addresses the platform was asked to open.
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneManager.h"
#include "game/services/PrivacyPolicy.h"
#include "tests/support/World.h"

// A new process on the same save.
inline void Relaunch(World& world) {
    engine::ResetAll();
    engine::Runtime::AddScene(&world.scene());
}

// The consent scene as shipped, its next scene an empty one so the test needs no mission.
inline PrivacyPolicy* LoadConsentScene() {
    if (!engine::SceneManager::LoadScene(PrivacyPolicy::kConsentScene)) return nullptr;
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    engine::GameObject* holder = scene ? scene->Find("PrivacyPolicy") : nullptr;
    auto* gate = holder ? holder->GetComponent<PrivacyPolicy>() : nullptr;
    if (gate) gate->_nextScene = "Boot";
    return gate;
}

// Every address the game asked the platform to open, in order.
struct OpenedPages {
    OpenedPages() {
        engine::Platform::SetLauncher([this](const std::vector<std::string>& argv) {
            urls.push_back(argv.back());
            return true;
        });
    }
    ~OpenedPages() { engine::Platform::SetLauncher({}); }
    std::vector<std::string> urls;
};
