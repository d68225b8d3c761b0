#pragma once
// Dresses a destructible asset with one of nine models of its side, drawn when it starts, so the
// assets of one waypoint rarely look alike.
#include "engine/core/Component.h"

class LoadDestructibleAsset : public engine::Component {
public:
    // The model becomes a child of this object, at its position with the identity rotation.
    void Start() override;

    // Friendly models ("SpaceObjects/FriendlyAsset0".."8") instead of enemy ones.
    bool _friendly = false;
};
