#pragma once
// A shot in flight: a rigid body that starts at rest each time it is switched on (a reused
// instance keeps nothing of its last flight) and that hands the firing ship's root to every
// root-transform user it carries (its hit scan, its damage emitter).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/IRootTransformUser.h"
#include "game/core/InterfaceRef.h"

namespace Ostra::Fleetline {

class Projectile : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    void SetSenderRootTransform(engine::Transform* root);
    virtual void SetVelocity(engine::Vector3 velocity);

    engine::Ref<engine::Rigidbody> rBody;
    std::vector<InterfaceRef<IRootTransformUser>> rootTransformUsers;
};

}  // namespace Ostra::Fleetline
