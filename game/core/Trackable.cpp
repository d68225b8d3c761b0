/*
 * Links trackables into a tree and enters it in the scene's registry. Start schedules two delayed
 * steps: LateAwake indexes the variables by key, then LateStart links the children and, on a root
 * trackable only, sets depths and registers the tree. Root transform and depth are passed down
 * through all descendants, whereas the team is copied one level, at linking.
 */
#include "game/core/Trackable.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/RecordType.h"
#include "engine/core/Transform.h"
#include "game/core/ITrackableRegistry.h"

namespace Ostra::Fleetline {

void Trackable::Reset() { rootTransform = transform()->root(); }

void Trackable::Start() {
    // The shorter delay puts indexing ahead of registration, so a registered trackable can already
    // look up its variables.
    Invoke("LateAwake", 0.1f);
    Invoke("LateStart", 0.2f);
}

void Trackable::OnDestroy() {
    // An ID of -1 marks a trackable that the registry need not be told about.
    if (trackableID == -1) return;
    if (ITrackableRegistry* registry = ITrackableRegistry::Of(scene())) registry->OnTrackableDestroyed(this);
}

void Trackable::LateAwake() {
    if (!ITrackableRegistry::Of(scene()))
        engine::Log::Info(
            "TRACKABLE No TrackableSceneManager component found in scene, please add one to enable this target to be "
            "tracked.");
    engine::Log::Info("TRACKABLE " + name() + " Update the variables dictionary");
    variablesByKey_.clear();
    for (std::size_t i = 0; i < variables.size(); ++i) {
        engine::Log::Info("TRACKABLE i=" + std::to_string(i));
        variables[i].InitializeLinkDelegate();
        // With duplicate keys the last one wins: keys "a", "b", "a" leave "a" at index 2.
        variablesByKey_[variables[i].key] = i;
    }
}

void Trackable::LateStart() {
    for (const auto& child : childTrackables)
        if (child) child->SetParentTrackable(this);
    // Other trackables stop here and are registered through their root's recursion.
    if (!isRootTrackable) return;
    SetDepth(0);
    Register();
}

void Trackable::SetParentTrackable(Trackable* parent) {
    parentTrackable = parent;
    if (parent) team = parent->team;
}

void Trackable::SetRootTransform(engine::Transform* root) {
    rootTransform = root;
    for (const auto& child : childTrackables)
        if (child) child->SetRootTransform(root);
}

// Brings the child's whole branch in line: under a parent at depth 1 the child gets 2 and its own
// children 3. Registering is left to the caller.
void Trackable::AddChildTrackable(Trackable* child) {
    if (!child) return;
    childTrackables.emplace_back(child);
    child->SetRootTransform(rootTransform.get());
    child->SetParentTrackable(this);
    child->SetDepth(depth + 1);
}

void Trackable::RemoveChildTrackable(Trackable* child) {
    auto it = std::find(childTrackables.begin(), childTrackables.end(), child);
    if (it == childTrackables.end()) return;
    childTrackables.erase(it);
    // Only the parent link is cleared; the child keeps its team, depth and root transform.
    child->parentTrackable.reset();
}

// Registers a parent before its children; without a registry in the scene nothing is entered.
void Trackable::Register() {
    if (ITrackableRegistry* registry = ITrackableRegistry::Of(scene())) registry->Register(this);
    for (const auto& child : childTrackables)
        if (child) child->Register();
}

void Trackable::SetDepth(int value) {
    depth = value;
    for (const auto& child : childTrackables)
        if (child) child->SetDepth(value + 1);
}

// Finds nothing until LateAwake has built the index. The map holds positions, so reordering the
// variables later calls for indexing them again.
const LinkableVariable* Trackable::Variable(std::string_view key) const {
    auto it = variablesByKey_.find(key);
    return it == variablesByKey_.end() ? nullptr : &variables[it->second];
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Bounds;
using Ostra::Fleetline::Trackable;

ENGINE_RECORD(Bounds) {
    t.Field("center", &Bounds::center);
    t.Field("extents", &Bounds::extents);
}

ENGINE_COMPONENT(Trackable, engine::Component) {
    t.Field("trackableType", &Trackable::trackableType);
    t.Field("team", &Trackable::team);
    t.Field("trackingBounds", &Trackable::trackingBounds);
    t.Field("isRootTrackable", &Trackable::isRootTrackable);
    t.Field("activated", &Trackable::activated);
    t.Field("ignoreTrackingDistance", &Trackable::ignoreTrackingDistance);
    t.Field("registrationOrder", &Trackable::registrationOrder);
    t.Field("trackableID", &Trackable::trackableID);
    t.Field("depth", &Trackable::depth);
    t.Field("rootTransform", &Trackable::rootTransform);
    t.Field("parentTrackable", &Trackable::parentTrackable);
    t.Field("childTrackables", &Trackable::childTrackables);
    t.Field("variables", &Trackable::variables);
    t.Field("onSelected", &Trackable::onSelected);
    t.Field("onUnselected", &Trackable::onUnselected);
    // Start schedules this method and the next by these names, so the spellings must stay in step.
    t.Method("LateAwake", &Trackable::LateAwake);
    t.Method("LateStart", &Trackable::LateStart);
    t.Method("Register", &Trackable::Register);
    t.Method("Select", &Trackable::Select);
    t.Method("Unselect", &Trackable::Unselect);
    t.Method("SetActivation", &Trackable::SetActivation);
}
