#pragma once
// Sets a projectile flying each time it is switched on: its body's velocity becomes `velocity`,
// given in the object's own axes, turned by where the object points now. A pool places an
// instance before switching it on, so the shot leaves along the gun's spawn point.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"

namespace Ostra::Fleetline {

class RigidbodyMover : public engine::Component {
public:
    engine::Vector3 Velocity() const { return velocity; }

    void Awake() override;
    void OnEnable() override;

    engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Rigidbody> rBody;
};

}  // namespace Ostra::Fleetline
