#pragma once
// Loads scenes by name or build index. A scene file is read and checked at once, with every template
// its objects can spawn (SpawnedTemplates.h), so a broken one fails the call and leaves the running scene alone; the switch itself waits for the end of the
// frame, when the previous scene is destroyed (OnDisable, OnDestroy), sceneUnloaded is raised, and
// the new scene's objects wake, then sceneLoaded is raised. With no scene running the switch is immediate. Static state is
// untouched by a switch.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

class SceneManager {
public:
    // scenes/<name>.json in the content folder. False, with the error in the log, when it cannot load.
    static bool LoadScene(std::string_view name);
    // The scene at that place in scenes/build.json.
    static bool LoadScene(int buildIndex);

    // The loaded scene; before any, the first live scene the runtime runs (tests, tools).
    static Scene* ActiveScene();
    static std::string ActiveSceneName();

    // Raised with the name of a scene once it has been destroyed.
    static Event<const std::string&>& sceneUnloaded();
    // Raised with the name of a scene once its objects have woken, before any of them starts.
    static Event<const std::string&>& sceneLoaded();

    // Drops the loaded scene, any pending switch and the load and unload listeners, now (tests).
    static void Reset();
};

}  // namespace engine
