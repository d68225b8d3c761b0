#pragma once
// A behaviour attached to a GameObject. The scene calls its hooks in the frame order of the engine:
// Awake and OnEnable when it comes alive, Start before its first update, then FixedUpdate, Update
// and LateUpdate each frame while it is enabled on an active object, OnDisable and OnDestroy at
// the end.
//
// Timers call registered methods by name (see ComponentType.h): they run in scaled time, keep
// running while the component is disabled or its object inactive, and die with the component.
#include <string>
#include <string_view>

#include "engine/core/ComponentPasses.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
struct Collision;
class Collider;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Calls a registered method by name; false (and an error in the log) when there is none.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});

    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    friend class RunList;

    GameObject* gameObject_ = nullptr;
    unsigned runs_ = 0;                          // the passes its class takes part in
    unsigned long long order_ = 0;               // order of adding to its scene
    int slots_[kPassCount] = {-1, -1, -1, -1};  // its place in the scene's list of each pass
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
