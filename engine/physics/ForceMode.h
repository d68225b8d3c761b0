#pragma once
// How a force or torque given to a rigid body turns into a change of its velocity at the next step.
namespace engine {

enum class ForceMode {
    Force,           // continuous, over one step, divided by mass (or inertia)
    Acceleration,    // continuous, over one step, whatever the mass
    Impulse,         // at once, divided by mass (or inertia)
    VelocityChange,  // at once, whatever the mass
};

}  // namespace engine
