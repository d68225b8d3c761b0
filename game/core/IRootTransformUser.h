#pragma once
// Anything on a module or a projectile that must know which ship it belongs to (launchers, hit
// scans, damage emitters), so that it never harms its own ship.
namespace engine {
class Transform;
}

namespace Ostra::Fleetline {

class IRootTransformUser {
public:
    virtual void SetRootTransform(engine::Transform* root) = 0;

protected:
    ~IRootTransformUser() = default;
};

}  // namespace Ostra::Fleetline
