/*
 * Turns changes to objects and components into lifecycle hooks and into membership of the pass
 * lists. Additions and activations gather components and go through Wake, which runs Awake and
 * then OnEnable; NotifyEnabled and NotifyDisabled pair each hook with joining or leaving the
 * lists. Flags on the component (awoken_, enableNotified_, started_, destroyPending_) record how
 * far it has come and keep a repeated or nested call from running a hook twice. Destroy marks and
 * unlists at once, while FlushDestroyed later runs the closing hooks and frees the memory.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerAwakeHooks.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(std::string name, bool dormant) : name_(std::move(name)), dormant_(dormant) {}

Scene::~Scene() {
    // Runs while every member still exists, so the closing hooks can use the scene and its
    // services.
    Clear();
    Runtime::RemoveScene(this);
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
    GameObject* go = objects_.back().get();
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform()->parent() && !o->destroyPending()) roots.push_back(o.get());
    return roots;
}

// A name with a slash is split at the first one: "Ship/Pivot" looks for "Pivot" below each root
// called "Ship" until one has it. This form does not check whether the object is active, while the
// plain name form does.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        auto rootName = nameOrPath.substr(0, slash);
        for (GameObject* root : RootObjects()) {
            if (root->name() != rootName) continue;
            if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }
    for (const auto& o : objects_)
        if (o->name() == nameOrPath && o->activeInHierarchy() && !o->destroyPending()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->name() == name && !o->destroyPending()) out.push_back(o.get());
    return out;
}

void Scene::ComponentAdded(Component* c) {
    if (dormant_) return;
    // The number is given at adding, even within a batch, and stays with the component; RunList
    // sorts by it when a component joins again later.
    c->order_ = ++added_;
    if (batchDepth_ > 0) {
        pendingWake_.push_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) Wake({c});
}

void Scene::EndBatch() {
    // With nested batches only the outermost one wakes anything.
    if (--batchDepth_ > 0) return;
    ScratchLists<Component*>::Lease lease(componentLists_);
    std::vector<Component*>& wake = lease.list();
    // Emptied before any hook runs, so a batch opened from an Awake starts with its own empty
    // list.
    wake.swap(pendingWake_);
    // An object may have been switched off after its components were queued.
    std::erase_if(wake, [](Component* c) { return !c->gameObject()->activeInHierarchy(); });
    Wake(wake);
}

// Works in two rounds, so each component in the group has had its Awake before the first OnEnable
// of the group. A component queued twice in a batch, once when added and once when its object was
// activated, is stopped by the flags the second time.
void Scene::Wake(const std::vector<Component*>& components) {
    ScratchLists<Ref<Component>>::Lease lease(refLists_);
    std::vector<Ref<Component>>& refs = lease.list();
    // Hooks run below can make other components go, so the group is held through Refs and each is
    // tested again before use.
    refs.assign(components.begin(), components.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->awoken_ || c->destroyPending_) continue;
        // Set before the hooks, so a nested Wake from inside Awake does not wake this component
        // again.
        c->awoken_ = true;
        RunOwnerAwakeHooks(*c);
        c->Awake();
    }
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->enableNotified_ || !c->enabled_ || c->destroyPending_) continue;
        // Awake of another may have switched this object off again.
        if (!c->gameObject()->activeInHierarchy()) continue;
        NotifyEnabled(c);
    }
}

void Scene::NotifyEnabled(Component* c) {
    // Flag and lists are settled before the hook, so an OnEnable that disables its own component
    // goes through NotifyDisabled normally and leaves the lists again.
    c->enableNotified_ = true;
    Join(c);
    c->OnEnable();
}

void Scene::NotifyDisabled(Component* c) {
    c->enableNotified_ = false;
    Leave(c);
    c->OnDisable();
}

void Scene::Join(Component* c) {
    if (c->destroyPending_) return;
    // Before its Start a component is kept out of the other three lists, which is what holds back
    // its Update. RunStarts calls Join again once started_ is set.
    if (!c->started_) {
        if (c->runs_ & PassBit(FramePass::Start)) Runs(FramePass::Start).Join(c);
        return;
    }
    for (FramePass pass : {FramePass::FixedUpdate, FramePass::Update, FramePass::LateUpdate})
        if (c->runs_ & PassBit(pass)) Runs(pass).Join(c);
}

void Scene::Leave(Component* c) {
    // Tries every declared pass without asking which ones it joined; leaving a list it is not in
    // does nothing.
    for (int pass = 0; pass < kPassCount; ++pass)
        if (c->runs_ & PassBit(static_cast<FramePass>(pass))) runs_[pass].Leave(c);
}

void Scene::Collect(GameObject* object, std::vector<GameObject*>& out) const {
    out.push_back(object);
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), out);
}

// Lists an object's components before those of its children, which is also the order in which Wake
// calls Awake.
void Scene::CollectActiveComponents(GameObject* object, std::vector<Component*>& out) const {
    // Below an object switched off, everything is off too.
    if (!object->activeInHierarchy()) return;
    for (const auto& c : object->components()) out.push_back(c.get());
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectActiveComponents(t->GetChild(i)->gameObject(), out);
}

void Scene::ObjectActivated(GameObject* object) {
    if (dormant_ || !object->activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        CollectActiveComponents(object, pendingWake_);
        return;
    }
    ScratchLists<Component*>::Lease lease(componentLists_);
    CollectActiveComponents(object, lease.list());
    Wake(lease.list());
}

void Scene::Disable(Component* c) {
    // Stops routines only; timed calls made with Invoke stay scheduled while the component is off.
    Runtime::scheduler().StopAll(*c);
    if (c->enableNotified_) NotifyDisabled(c);
}

void Scene::ObjectDeactivated(GameObject* object) {
    if (dormant_) return;
    ScratchLists<GameObject*>::Lease lease(objectLists_);
    std::vector<GameObject*>& tree = lease.list();
    Collect(object, tree);
    // The tree includes objects that were already off, whose components have enableNotified_ false
    // and so get no second OnDisable.
    for (GameObject* go : tree)
        for (const auto& c : go->components()) Disable(c.get());
}

void Scene::ComponentEnabledChanged(Component* c) {
    // A component that has not woken yet needs nothing here, since Wake reads enabled_ when its
    // turn comes.
    if (dormant_ || !c->gameObject()->activeInHierarchy() || !c->awoken_) return;
    if (c->enabled_ && !c->enableNotified_)
        NotifyEnabled(c);
    else if (!c->enabled_ && c->enableNotified_)
        NotifyDisabled(c);
}

template <class F>
void Scene::Run(FramePass pass, F f) {
    RunList& list = Runs(pass);
    list.Tidy();
    list.ForEach(f);
}

void Scene::RunStarts() {
    Run(FramePass::Start, [this](Component* c) {
        // Moves the component to its other lists before calling Start, so a Start that disables or
        // destroys it can take it out of them again. FixedUpdate can follow in this same frame.
        Runs(FramePass::Start).Leave(c);
        c->started_ = true;
        Join(c);
        c->Start();
    });
}

void Scene::RunFixedUpdate() {
    Run(FramePass::FixedUpdate, [](Component* c) { c->FixedUpdate(); });
}
void Scene::RunUpdate() {
    Run(FramePass::Update, [](Component* c) { c->Update(); });
}
void Scene::RunLateUpdate() {
    Run(FramePass::LateUpdate, [](Component* c) { c->LateUpdate(); });
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    std::vector<GameObject*> tree;
    Collect(object, tree);
    // The whole tree is marked and taken out of the lists now, so no later pass visits it, but
    // only its top is queued; DestroyNow walks the tree again. Destroying a child of a marked
    // object afterwards returns at the top.
    for (GameObject* go : tree) {
        go->destroyPending_ = true;
        for (const auto& c : go->components()) {
            c->destroyPending_ = true;
            Leave(c.get());
        }
    }
    doomedObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    Leave(component);
    doomedComponents_.push_back(component);
}

// Routines and timers are dropped after OnDisable, so whatever that hook starts is dropped too. A
// component that never woke, as in a dormant scene, gets neither hook.
void Scene::DestroyNow(Component* c) {
    if (c->enableNotified_) NotifyDisabled(c);
    Runtime::scheduler().Forget(*c);
    if (c->awoken_) c->OnDestroy();
}

void Scene::DestroyNow(GameObject* object) {
    std::vector<GameObject*> tree;
    Collect(object, tree);
    for (GameObject* go : tree)
        for (const auto& c : go->components()) DestroyNow(c.get());
    // Unlinks the top from a parent that may live on, which would otherwise keep a pointer to a
    // freed child.
    if (Transform* parent = object->transform()->parent()) parent->RemoveChild(object->transform());
    object->transform()->parent_ = nullptr;
    // Only marks the objects; FlushDestroyed frees them all in one sweep at the end, so their
    // memory outlasts the hooks of the others.
    for (GameObject* go : tree) go->removed_ = true;
}

void Scene::FlushDestroyed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Each list trades places with its spare, so neither allocates again next frame.
        std::vector<Component*> comps = std::move(spareComponents_);
        // Hooks below append to the doomed lists, so the loop walks a list of its own and the
        // additions are taken up in the next round.
        comps.swap(doomedComponents_);
        for (Component* c : comps) {
            GameObject* owner = c->gameObject();
            // The owner's own teardown runs this component's hooks, so doing it here would repeat
            // them.
            if (owner->destroyPending_) continue;
            DestroyNow(c);
            std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        comps.clear();
        spareComponents_ = std::move(comps);
        std::vector<GameObject*> objs = std::move(spareObjects_);
        objs.swap(doomedObjects_);
        for (GameObject* o : objs) DestroyNow(o);
        objs.clear();
        spareObjects_ = std::move(objs);
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
}

void Scene::Clear() {
    for (GameObject* root : RootObjects()) Destroy(root);
    for (const auto& o : objects_)
        if (!o->destroyPending_ && !o->transform()->parent()) Destroy(o.get());
    // The closing hooks run while the objects are still in place; only then is the storage
    // emptied.
    FlushDestroyed();
    objects_.clear();
    pendingWake_.clear();
}

}  // namespace engine
