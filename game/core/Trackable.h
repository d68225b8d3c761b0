#pragma once
// The identity radar, targeting and the HUD read off anything radar can see: what it is, whose
// side it is on, its box, and where it sits in a tree of trackables (a ship and its subsystems).
//
// Registration: 0.1 s after the scene starts it binds its variables' getters (LateAwake), at
// 0.2 s (LateStart) it adopts its child trackables and, if it is a root, registers itself and all
// its descendants with the scene's registry, parents before children. Destroyed while registered,
// it leaves the registry. Without a registry it logs so and stays unregistered (ID −1).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Bounds.h"
#include "game/core/LinkableVariable.h"
#include "game/core/Team.h"
#include "game/core/TrackableType.h"

namespace Ostra::Fleetline {

class Trackable : public engine::Component {
public:
    TrackableType trackableType = TrackableType::Ship;
    Team team = Team::Neutral;
    // In the trackable's own frame.
    Bounds trackingBounds{{0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}};
    bool isRootTrackable = true;
    bool activated = true;
    // Seen by trackers at any distance.
    bool ignoreTrackingDistance = false;
    // Lower orders are listed first by the scene's registry of trackables.
    int registrationOrder = 0;
    // -1 until the registry hands one out.
    int trackableID = -1;
    // 0 for a root, one more for each level below it.
    int depth = 0;
    engine::Ref<engine::Transform> rootTransform;
    engine::Ref<Trackable> parentTrackable;
    std::vector<engine::Ref<Trackable>> childTrackables;
    std::vector<LinkableVariable> variables;

    engine::Event<> onSelected;
    engine::Event<> onUnselected;

    // The editor's first-add step: the topmost transform becomes the root.
    virtual void Reset();
    void Start() override;
    void OnDestroy() override;
    // Only stores the flag.
    virtual void SetActivation(bool value) { activated = value; }

    void LateAwake();
    void LateStart();
    // Takes the parent's team too.
    void SetParentTrackable(Trackable* parent);
    // Passed down to every descendant.
    void SetRootTransform(engine::Transform* root);
    // A child added after its root registered is not registered by this.
    void AddChildTrackable(Trackable* child);
    void RemoveChildTrackable(Trackable* child);
    // This one with the registry, then each child's, in order.
    void Register();
    // Each child one deeper, recursively.
    void SetDepth(int value);
    void SetTrackableID(int id) { trackableID = id; }
    void Select() { onSelected.Invoke(); }
    void Unselect() { onUnselected.Invoke(); }

    // The variable stored under key by LateAwake (the last of that key), or none.
    const LinkableVariable* Variable(std::string_view key) const;

private:
    std::map<std::string, std::size_t, std::less<>> variablesByKey_;
};

}  // namespace Ostra::Fleetline
