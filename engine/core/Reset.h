#pragma once
// Process-wide engine state (the frame loop, the loaded scene, physics, input, the listener) says
// once, from its library's static initialiser, how it goes back to a fresh process. ResetAll runs
// every hook in stage order (scenes first, so their objects go while the systems they use still
// stand; the frame loop and time last), then in order of adding. Tests call it between cases.
namespace engine {

enum class ResetStage { Scenes = 0, Systems = 1, Loop = 2 };

void AddResetHook(ResetStage stage, void (*hook)());
void ResetAll();

}  // namespace engine

#define ENGINE_RESET_HOOK_CAT2(a, b) a##b
#define ENGINE_RESET_HOOK_CAT(a, b) ENGINE_RESET_HOOK_CAT2(a, b)
// ENGINE_RESET_HOOK(engine::ResetStage::Systems, &Physics::Reset);
#define ENGINE_RESET_HOOK(stage, hook)                                                     \
    [[maybe_unused]] static const bool ENGINE_RESET_HOOK_CAT(engineResetHook_, __LINE__) = \
        (::engine::AddResetHook(stage, hook), true)
