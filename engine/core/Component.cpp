/*
 * Passes a component's requests on to its game object, scene, type registry entry and the shared
 * scheduler. Methods named by string are looked up through the component's run-time type and its
 * registered bases; timers check the name when they are set, then go to the scheduler with an
 * absolute due time. The game object pointer is used without a null test, so the component must be
 * attached before these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
Scene* Component::scene() const { return gameObject_->scene(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Set before the scene is told, so code run by the notification already sees the new state.
    enabled_ = value;
    if (Scene* s = scene()) s->ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    // Looks up the exact run-time class: an unregistered class gets null here even if its base is
    // registered.
    const ComponentType* type = TypeRegistry::Of(*this);
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) {
        Log::Error("No method " + std::string(method) + " on " + (type ? type->name : std::string("component")) +
                   " of " + name());
        return false;
    }
    // The builder gives event methods an empty call, so without this test the call would do
    // nothing and still report success.
    if (info->arg == MethodArgKind::Event) {
        Log::Error("Method " + type->name + "." + std::string(method) + " takes the arguments of an event");
        return false;
    }
    // For a method with a bound argument, a missing or wrong kind of argument becomes a default
    // value, such as 0 for an int.
    info->call(*this, arg);
    return true;
}

static bool CanInvoke(const Component& c, std::string_view method) {
    const ComponentType* type = TypeRegistry::Of(c);
    if (type && type->FindMethod(method)) return true;
    Log::Error("Trying to Invoke method: " + (type ? type->name : std::string("component")) + "." +
               std::string(method) + " couldn't be called.");
    return false;
}

void Component::Invoke(std::string_view method, float delay) {
    if (!CanInvoke(*this, method)) return;
    // An interval of -1 keeps a single call distinct from a repeating one, whose negative
    // intervals are raised to 0. At time 12 with delay 0.5, the due time is 12.5.
    Runtime::scheduler().Invoke(*this, method, Time::timeAsDouble() + delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    if (!CanInvoke(*this, method)) return;
    Runtime::scheduler().Invoke(*this, method, Time::timeAsDouble() + delay, interval < 0 ? 0 : interval);
}

void Component::CancelInvoke(std::string_view method) { Runtime::scheduler().Cancel(*this, method); }
void Component::CancelInvoke() { Runtime::scheduler().CancelAll(*this); }
bool Component::IsInvoking(std::string_view method) const { return Runtime::scheduler().IsInvoking(*this, method); }
bool Component::IsInvoking() const { return Runtime::scheduler().IsInvoking(*this); }

RoutineId Component::StartRoutine(Routine routine) {
    // Only the object's activity matters here: a disabled component on an active object can still
    // start a routine.
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + name() + "' is inactive!");
        return 0;
    }
    return Runtime::scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Runtime::scheduler().Stop(id); }
void Component::StopAllRoutines() { Runtime::scheduler().StopAll(*this); }

}  // namespace engine
