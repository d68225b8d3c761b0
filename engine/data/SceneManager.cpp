/*
 * Loading happens in two steps: the file is read into a dormant scene and its spawnable templates
 * are checked, then the result is held as pending until Switch clones it into a new live scene.
 * With a scene active, Switch runs from the subsystem's EndFrame; with none, LoadScene calls it
 * directly. A failure in the first step is logged and returns false before the shared state is
 * touched, so the active scene and an earlier pending load both survive it.
 */
#include "engine/data/SceneManager.h"

#include <memory>
#include <optional>

#include "engine/core/Reset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/BuildList.h"
#include "engine/data/CloneTree.h"
#include "engine/data/ContentPath.h"
#include "engine/data/FileReader.h"
#include "engine/data/LoadError.h"
#include "engine/data/Resources.h"
#include "engine/data/SpawnedTemplates.h"

namespace engine {
namespace {

// The file owns the dormant originals, so it has to live until they have been cloned.
struct Pending {
    std::string name;
    LoadedFile file;
};

// Switches scenes at the end of the frame.
class Switcher : public Subsystem {
public:
    void EndFrame() override;
};

struct State {
    std::unique_ptr<Scene> active;
    std::optional<Pending> pending;
    Event<const std::string&> unloaded;
    Event<const std::string&> loaded;
    Switcher switcher;
};

// Never destroyed: a scene tears down through the Runtime, which may be gone at exit.
State& TheState() {
    static State* state = new State;
    return *state;
}

void Switch() {
    auto& s = TheState();
    if (!s.pending) return;
    // Taken out of the state first, so a load requested by a sceneLoaded listener becomes a new
    // pending one for a later frame end and is not erased by this switch.
    Pending next = std::move(*s.pending);
    s.pending.reset();
    if (std::unique_ptr<Scene> old = std::move(s.active)) {
        // Copied because the scene is gone by the time the listeners get its name.
        const std::string oldName = old->name();
        old->Clear();
        old.reset();
        s.unloaded.Invoke(oldName);
    }
    s.active = std::make_unique<Scene>(next.name);
    s.active->SetBuildIndex(BuildList::IndexOf(next.name));
    Runtime::AddScene(s.active.get());
    // Made active before cloning, so code that asks for the active scene while the new objects
    // wake gets this one.
    Runtime::SetActiveScene(s.active.get());
    {
        // The inner block ends the batch before sceneLoaded is raised; without it the listeners
        // would run with the batch still open.
        Scene::Batch batch(*s.active);
        CloneTrees(next.file.roots, *s.active);
    }
    s.loaded.Invoke(next.name);
}

void Switcher::EndFrame() { Switch(); }

std::optional<LoadedFile> ReadScene(std::string_view name) {
    const std::string path = "scenes/" + std::string(name);
    ContentFile file = ResolveContentPath(Resources::Root(), path, ".json");
    if (!file.problem.empty()) {
        Log::Error("Scene name \"" + std::string(name) + "\" " + file.problem);
        return std::nullopt;
    }
    std::optional<std::string> text = ReadContentText(file.file);
    if (!text) {
        Log::Error("Cannot load " + path + ".json: no such file");
        return std::nullopt;
    }
    try {
        LoadedFile file = ReadFile(path + ".json", *text, FileKind::Scene, "");
        // Inside the try because it throws the same LoadError as the read, and so ends in the same
        // single log line.
        RequireSpawnedTemplates(file.roots, Where{path + ".json", {}, {}});
        return file;
    } catch (const LoadError& e) {
        Log::Error("Cannot load " + e.what());
        return std::nullopt;
    }
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
    std::optional<LoadedFile> file = ReadScene(name);
    if (!file) return false;
    auto& s = TheState();
    // A second call before the frame ends replaces the first, so the last scene asked for wins.
    s.pending = Pending{std::string(name), std::move(*file)};
    if (!s.active) {
        Switch();
        return true;
    }
    Runtime::AddSubsystem(&s.switcher);
    return true;
}

// Turns the index into a name and loads by that. With 3 scenes in the list, 0 to 2 are valid,
// while -1 and 3 are logged and give false.
bool SceneManager::LoadScene(int buildIndex) {
    std::string error;
    auto names = BuildList::Read(error);
    if (!names) {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) + ": " + error);
        return false;
    }
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names->size())) {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(names->size()) + " scenes");
        return false;
    }
    return LoadScene((*names)[buildIndex]);
}

// Asks the Runtime, not the state here, so a scene that was not loaded through this class can be
// returned too.
Scene* SceneManager::ActiveScene() { return Runtime::ActiveScene(); }

std::string SceneManager::ActiveSceneName() {
    Scene* s = ActiveScene();
    return s ? s->name() : std::string();
}

Event<const std::string&>& SceneManager::sceneUnloaded() { return TheState().unloaded; }

Event<const std::string&>& SceneManager::sceneLoaded() { return TheState().loaded; }

// Destroys the scene without raising sceneUnloaded. The listeners are removed after that, so they
// are still attached while the scene tears down.
void SceneManager::Reset() {
    auto& s = TheState();
    s.pending.reset();
    s.active.reset();
    s.unloaded.RemoveAllListeners();
    s.loaded.RemoveAllListeners();
    Runtime::RemoveSubsystem(&s.switcher);
}

ENGINE_RESET_HOOK(ResetStage::Scenes, &SceneManager::Reset);

}  // namespace engine
