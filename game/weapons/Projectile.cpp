/*
 * Caches the shot's body and root-transform users on waking, so that enabling can stop the body
 * and a launcher can pass on its ship's root without searching again.
 */
#include "game/weapons/Projectile.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/core/RootTransformUsers.h"

namespace Ostra::Fleetline {

void Projectile::Awake() {
    rBody = GetComponent<engine::Rigidbody>();
    rootTransformUsers = RootTransformUsersIn(*gameObject());
}

void Projectile::OnEnable() {
    // A RigidbodyMover on the same body sets its velocity in its own OnEnable, which has to run
    // after this one, or the shot stands still.
    if (engine::Rigidbody* body = rBody.get()) {
        body->SetVelocity(engine::Vector3(0));
        body->SetAngularVelocity(engine::Vector3(0));
    }
}

void Projectile::SetSenderRootTransform(engine::Transform* root) {
    SetRootTransformOn(rootTransformUsers, root);
}

void Projectile::SetVelocity(engine::Vector3 velocity) {
    if (engine::Rigidbody* body = rBody.get()) body->SetVelocity(velocity);
}

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::Projectile;

ENGINE_COMPONENT(Projectile, engine::Component) { t.Field("rBody", &Projectile::rBody); }
