/*
 * Defines the object that holds components and the templates that look them up. The constructor
 * gives it a Transform, AddComponent hands new components to Attach, and the lookups scan
 * components_ in order with dynamic_cast, so T may be a base class. Searches up and down the
 * hierarchy go through small helpers in GameObject.cpp, because Component and Transform are only
 * declared at this point. The lookups pass over components marked for destruction even while the
 * list still holds them.
 */
#pragma once
// A scene object: a name, an active flag, a layer and a tag, its Transform and its components.
// It belongs to a Scene (or to a dormant template, which never runs), and its scene owns it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentPasses.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class ComponentType;

class GameObject : public Object {
public:
    // Out of line because destroying components_ needs the complete Component type.
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // Marked for removal at the end of this frame.
    bool destroyPending() const { return destroyPending_; }

    template <class T>
    T* AddComponent();
    // Returns null, after logging an error, when the type is abstract.
    Component* AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // May still hold components marked for destruction, which GetComponent would skip.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    // Private, so creation is left to the friends above.
    GameObject(Scene* scene, std::string name);

    Component* Attach(std::unique_ptr<Component> c, unsigned passes);
    static bool Pending(const Component& c);
    int ChildCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // May be null; the object then changes state without telling anyone.
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool removed_ = false;  // its components are gone; the scene drops it at the end of the flush
    // Points into components_, which owns it.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    // The passes are worked out here because Attach sees a plain Component and no longer knows T.
    return static_cast<T*>(Attach(std::make_unique<T>(), PassesOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !Pending(*c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !Pending(*c)) out.push_back(t);
    return out;
}

// Walks depth first: the object's own components, then each child's whole subtree in index order.
// That order decides which match GetComponentInChildren returns.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // activeInHierarchy looks at the ancestors too, so an inactive object ends the search for its
    // whole subtree, and a search started below an inactive parent finds nothing.
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !Pending(*c)) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (int i = 0; i < ChildCount(); ++i) {
        ChildObject(i)->CollectInChildren(out, includeInactive, firstOnly);
        // Relies on out starting empty, as it does in GetComponentInChildren; an older entry would
        // stop the walk early.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Starts with this object itself and does not look at active flags.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (auto* found = go->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
