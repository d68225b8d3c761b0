#pragma once
// Placement in the hierarchy: local position, rotation and scale relative to the parent, and the
// world placement derived from them. World values are computed on demand, never cached.
//
// Every change to the local values or the parent takes a fresh stamp from one clock shared by all
// transforms (setting a value it already had counts too), and leaves it on every ancestor as the
// latest change below them. A world placement can have changed since a moment only if the
// transform or one of its ancestors bears a later stamp: what mirrors transforms elsewhere (the
// physics world) compares stamps and skips what nobody touched, whole subtrees at a time.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v) {
        localPosition_ = v;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) {
        localScale_ = v;
        Touch();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(Vector3 direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, Vector3 worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its world placement; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // A child by name, or by a path of names such as "Pivot/CenterPosition".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    void DetachChildren();

    // The stamp of the last change to this transform's own values or parent, and of the last
    // change to any transform below it (one that left it included).
    std::uint64_t changeStamp() const { return changeStamp_; }
    std::uint64_t changeBelowStamp() const { return changeBelowStamp_; }
    // The latest stamp handed out: every change so far bears a stamp at or below it.
    static std::uint64_t ChangeClock();
    // Whether this transform or an ancestor below `stop` (the whole chain when null) changed
    // after `stamp`.
    bool ChangedSince(std::uint64_t stamp, const Transform* stop = nullptr) const;

private:
    friend class GameObject;
    friend class Scene;
    void RemoveChild(Transform* child);
    void Touch();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeStamp_ = 0;
    std::uint64_t changeBelowStamp_ = 0;
};

}  // namespace engine
