/*
 * Keeps three independent single-axis controllers and passes each call on to one of them or to all
 * three. The setters share Find, which turns an axis into a controller. The getters choose the
 * axis themselves, because Find is not const and hands out a pointer that can modify.
 */
#include "game/ai/PIDController3D.h"

#include "engine/core/EnumType.h"
#include "engine/core/RecordType.h"

namespace Ostra::Fleetline {

// A cast can put any int into an Axis, so the end of the function can be reached; null then tells
// the setters to do nothing.
PIDController* PIDController3D::Find(Axis axis) {
    switch (axis) {
        case Axis::X: return &controllerXAxis;
        case Axis::Y: return &controllerYAxis;
        case Axis::Z: return &controllerZAxis;
    }
    return nullptr;
}

void PIDController3D::SetError(Axis axis, float error, float errorChangeRate) {
    if (PIDController* c = Find(axis)) c->SetError(error, errorChangeRate);
}

void PIDController3D::SetIntegralInfluence(Axis axis, float influence) {
    if (PIDController* c = Find(axis)) c->SetIntegralInfluence(influence);
}

// Touches only the weights: the stored integrals of the three axes stay as they are.
void PIDController3D::SetIntegralInfluence(float influence) {
    controllerXAxis.SetIntegralInfluence(influence);
    controllerYAxis.SetIntegralInfluence(influence);
    controllerZAxis.SetIntegralInfluence(influence);
}

float PIDController3D::GetControlValue(Axis axis) const {
    if (axis == Axis::X) return controllerXAxis.GetControlValue();
    if (axis == Axis::Y) return controllerYAxis.GetControlValue();
    return controllerZAxis.GetControlValue();
}

engine::Vector3 PIDController3D::GetControlValues() const {
    return {controllerXAxis.GetControlValue(), controllerYAxis.GetControlValue(), controllerZAxis.GetControlValue()};
}

// Constructing this object registers the names, which must stay in step with the enum's values.
static const engine::EnumRegistrar<PIDController3D::Axis> axisNames{
    "PIDController3D.Axis",
    {{"X", PIDController3D::Axis::X}, {"Y", PIDController3D::Axis::Y}, {"Z", PIDController3D::Axis::Z}}};

}  // namespace Ostra::Fleetline

using Ostra::Fleetline::PIDController3D;

ENGINE_RECORD(PIDController3D) {
    t.Field("controllerXAxis", &PIDController3D::controllerXAxis);
    t.Field("controllerYAxis", &PIDController3D::controllerYAxis);
    t.Field("controllerZAxis", &PIDController3D::controllerZAxis);
}
