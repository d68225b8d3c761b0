/*
 * Carries out the parts of a scene object that need Component, Transform or Scene in full:
 * building, tearing down, switching on and off, and attaching components. The object updates its
 * own state first and then tells its scene, if it has one, so the scene sees the finished change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {
    // Placed directly rather than through Attach, so the scene gets no ComponentAdded call for it.
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// The body runs while components_ still holds the Transform, so both hierarchy links can be cut
// before it dies.
GameObject::~GameObject() {
    // Children are owned by the scene; they only lose their parent.
    for (Transform* child : transform_->children_) child->parent_ = nullptr;
    if (transform_->parent_) transform_->parent_->RemoveChild(transform_);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    if (!value) {
        // Read before the flag drops, since afterwards the answer is false. An object already
        // hidden by an inactive parent causes no call.
        const bool wasActive = activeInHierarchy();
        activeSelf_ = false;
        if (wasActive && scene_) scene_->ObjectDeactivated(this);
        return;
    }
    activeSelf_ = true;
    if (scene_) scene_->ObjectActivated(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c, unsigned passes) {
    c->gameObject_ = this;
    c->runs_ = passes;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (scene_) scene_->ComponentAdded(raw);
    return raw;
}

bool GameObject::Pending(const Component& c) { return c.destroyPending_; }
int GameObject::ChildCount() const { return transform_->childCount(); }
GameObject* GameObject::ChildObject(int index) const { return transform_->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.addTo) {
        Log::Error("Cannot add component " + type.name + ": it is abstract");
        return nullptr;
    }
    return type.addTo(*this);
}

}  // namespace engine
