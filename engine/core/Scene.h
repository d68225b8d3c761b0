#pragma once
// A scene owns its objects. A live scene runs the lifecycle of what it holds; a dormant one (a
// loaded template) only keeps a tree to read and clone.
//
// Objects built together inside a Batch (a file loaded, a template instantiated) are complete
// before anything runs: Awake on every component of the active objects, then OnEnable. Outside a
// batch, a component added to an active object wakes at once. Destroy is deferred to the end of
// the frame, when OnDisable and then OnDestroy run and the objects go.
//
// Each pass of the frame (Start, FixedUpdate, Update, LateUpdate) visits its own list, in the
// order the components were added to the scene. A component is in a pass's list only while it is
// enabled, its object is active in the hierarchy, it is not waiting to be destroyed and its class
// declares that hook (ComponentPasses.h); idle, disabled and inactive components cost a frame
// nothing.
//
// A component that comes alive (added, enabled, its object activated) gets Start in the next Start
// pass, at the beginning of a frame, and no FixedUpdate, Update or LateUpdate before it, wherever
// it came alive: in Awake, Start or any hook of another. A pass visits its list as it was when the
// pass began: a component that joins during it (started, enabled again, reactivated) is visited
// from the next pass on, so one that comes alive during a Start pass starts in the next frame; one
// that leaves during it is not visited.
//
// Destroying costs O(1) per component and one walk over the objects per flush, however many go.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunList.h"
#include "engine/core/SceneServices.h"
#include "engine/core/ScratchLists.h"

namespace engine {

class GameObject;
class Component;
class Transform;

class Scene {
public:
    explicit Scene(std::string name = "Untitled", bool dormant = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool dormant() const { return dormant_; }
    int buildIndex() const { return buildIndex_; }
    void SetBuildIndex(int index) { buildIndex_ = index; }

    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    // An active object by name anywhere in the scene, or by a path from a root ("Ship/Pivot").
    GameObject* Find(std::string_view nameOrPath) const;
    std::vector<GameObject*> FindAll(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // What the scene's game finds by type; destroyed with the scene, after its objects.
    SceneServices& services() { return services_; }

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Everything in the scene, now: OnDisable and OnDestroy run, the objects go.
    void Clear();

    class Batch {
    public:
        explicit Batch(Scene& scene) : scene_(scene) { scene_.BeginBatch(); }
        ~Batch() { scene_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Scene& scene_;
    };
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Frame phases, called by the Runtime.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

    // Hooks for GameObject and Component.
    void ComponentAdded(Component* c);
    void ObjectActivated(GameObject* object);
    void ObjectDeactivated(GameObject* object);
    void ComponentEnabledChanged(Component* c);

private:
    void Wake(const std::vector<Component*>& components);
    // OnEnable and OnDisable, with the component joining and leaving the passes' lists.
    void NotifyEnabled(Component* c);
    void NotifyDisabled(Component* c);
    void Join(Component* c);
    void Leave(Component* c);
    void Disable(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* c);
    void Collect(GameObject* object, std::vector<GameObject*>& out) const;
    void CollectActiveComponents(GameObject* object, std::vector<Component*>& out) const;
    RunList& Runs(FramePass pass) { return runs_[static_cast<int>(pass)]; }
    template <class F>
    void Run(FramePass pass, F f);

    std::string name_;
    bool dormant_;
    int buildIndex_ = -1;
    int batchDepth_ = 0;
    SceneServices services_;  // before the objects: it outlives them
    std::vector<std::unique_ptr<GameObject>> objects_;
    unsigned long long added_ = 0;
    RunList runs_[kPassCount] = {RunList(FramePass::Start), RunList(FramePass::FixedUpdate), RunList(FramePass::Update),
                                 RunList(FramePass::LateUpdate)};
    std::vector<Component*> pendingWake_;
    // What switching objects on and off works through, kept between calls.
    ScratchLists<Component*> componentLists_;
    ScratchLists<Ref<Component>> refLists_;
    ScratchLists<GameObject*> objectLists_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::vector<GameObject*> spareObjects_;
    std::vector<Component*> spareComponents_;
};

}  // namespace engine
