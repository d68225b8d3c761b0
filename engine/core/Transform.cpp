/*
 * Works out world placement by recursing up the parent chain, and turns a world-space write into
 * local values by undoing the parent's placement first. Translate, Rotate and LookAt build on
 * those setters, which end in Touch so that the change gets a stamp. SetParent relinks the tree,
 * restores the world placement if asked, and only then tells the scene whether the object is
 * active. The recursion and the upward walks end at a null parent, so the hierarchy must stay free
 * of cycles.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Only ever counts up, so a stamp never repeats, whichever scene or test made it.
std::uint64_t& Clock() {
    static std::uint64_t clock = 0;
    return clock;
}

}  // namespace

std::uint64_t Transform::ChangeClock() { return Clock(); }

// If the clock stands at 7, moving a grandchild stamps it 8 and writes 8 as the below stamp of its
// parent and grandparent. Their own change stamps stay as they were, so a change below does not
// read as a move of the ancestor.
void Transform::Touch() {
    changeStamp_ = ++Clock();
    for (Transform* t = parent_; t; t = t->parent_) t->changeBelowStamp_ = changeStamp_;
}

bool Transform::ChangedSince(std::uint64_t stamp, const Transform* stop) const {
    // The comparison is strict: a caller that kept ChangeClock() as its stamp has already seen the
    // change bearing that number. The walk ends before `stop`, whose own changes are not
    // considered.
    for (const Transform* t = this; t && t != stop; t = t->parent_)
        if (t->changeStamp_ > stamp) return true;
    return false;
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = glm::normalize(q);
    Touch();
}

Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Euler(degrees);
    Touch();
}

Vector3 Transform::position() const {
    // The local position is a point in the parent's space, so this transform's own rotation and
    // scale play no part.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Quaternion q = glm::normalize(world);
    // World rotation is parent * local, so the local part is inverse(parent) * world. Normalizing
    // keeps rounding errors from building up in the stored quaternion.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    Touch();
}

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

Vector3 Transform::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotation, so a rotated child under an unevenly
    // scaled parent gets an approximation; the skew shows only in the matrix.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(Vector3 direction) { SetRotation(LookRotation(direction, Vector3(0, 1, 0))); }

Matrix4x4 Transform::localToWorldMatrix() const {
    // Scale applies first, then rotation, then translation, the same order TransformPoint uses.
    Matrix4x4 local = glm::translate(Matrix4x4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost ancestor first, then this transform's translation, rotation and scale
    // in turn. With no parent or rotation, position x 10 and scale x 2, world x 14 becomes (14 -
    // 10) / 2 = 2.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = glm::inverse(localRotation_) * (p - localPosition_);
    // A zero scale axis collapses the space; keep that axis at 0 rather than dividing by it.
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0, localScale_.y != 0 ? unrotated.y / localScale_.y : 0,
            localScale_.z != 0 ? unrotated.z / localScale_.z : 0};
}

Vector3 Transform::TransformDirection(Vector3 local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 v = localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
    Vector3 unrotated = glm::inverse(localRotation_) * v;
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0, localScale_.y != 0 ? unrotated.y / localScale_.y : 0,
            localScale_.z != 0 ? unrotated.z / localScale_.z : 0};
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; multiplying on the left, in the
    // other branch, turns about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion q = AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // A target this close gives no usable direction, so the rotation is left alone.
    if (Magnitude(dir) <= 1e-5f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Parenting to a descendant would close a loop, and the walks up the chain would never end.
    if (parent && parent->IsChildOf(*this)) return;
    // World values must be read while the old parent is still linked; after the relink they would
    // describe the new placement.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    // Both the ancestors it leaves and those it joins see a change below them.
    Touch();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Touch();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. The direct write
        // needs no stamp of its own, since SetRotation has just taken one.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    GameObject* go = gameObject();
    // Moving under an inactive parent (or out of one) changes whether the object is live.
    if (go->scene()) {
        // Runs on every completed reparent, even when the active state is the same as before, so
        // the scene's handlers also get objects already in that state.
        if (go->activeInHierarchy())
            go->scene()->ObjectActivated(go);
        else
            go->scene()->ObjectDeactivated(go);
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    // Roots answer 0 whatever their number, as there is no sibling list here to search.
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != head || child->gameObject()->destroyPending()) continue;
        if (slash == std::string_view::npos) return child;
        // For "Pivot/CenterPosition" the head is "Pivot" and the rest is searched below it. A miss
        // there goes on to the next sibling, so a second "Pivot" that does hold the rest is still
        // found.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, so it counts as its own child; SetParent's loop check
    // includes that case.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases the child from children_ during the loop.
    auto children = children_;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) { std::erase(children_, child); }

}  // namespace engine
