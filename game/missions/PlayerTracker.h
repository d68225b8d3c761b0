#pragma once
// Marks the player's ship. Whatever the game calls "the player's position" (waypoint placement,
// the ambush ring, the reach-point scan, the AI taunts) is this component's world position.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

class PlayerTracker : public engine::Component {
public:
    // The active scene's tracker, the one started last; nullptr without one.
    static PlayerTracker* Instance() { return engine::ActiveInstance<PlayerTracker>(); }

    // Where the player's ship is, or nothing while there is no player.
    static std::optional<engine::Vector3> PlayerPosition();
    // The point ahead of the ship; the ship itself when the scene gives no such point.
    static std::optional<engine::Vector3> FrontOfPlayerPosition();

    // Tells the chat where the player is, too.
    void Start() override;

    // A point ahead of the player's ship, set in the scene.
    engine::Ref<engine::Transform> FrontOfPlayer;
};
