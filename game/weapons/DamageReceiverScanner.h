#pragma once
// The receivers an area emission reaches: those whose nearest point lies inside a sphere trigger.
// A receiver joins when it enters the sphere with its nearest point strictly inside, and leaves
// when it exits with its nearest point strictly outside; one that has since been destroyed stays
// listed and reads as absent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

namespace Ostra::Fleetline {

class DamageReceiver;

class DamageReceiverScanner : public engine::Component {
public:
    engine::SphereCollider* ScannerTriggerCollider() const { return scannerTriggerCollider.get(); }
    const std::vector<engine::Ref<DamageReceiver>>& DamageReceiversInRange() const { return damageReceiversInRange; }

    // Switched off it hears no exits, so it forgets what it held; switched on, entries come anew.
    void OnDisable() override { damageReceiversInRange.clear(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::SphereCollider> scannerTriggerCollider;
    std::vector<engine::Ref<DamageReceiver>> damageReceiversInRange;
    engine::Event<DamageReceiver*> onDamageReceiverDetected;
    engine::Event<DamageReceiver*> onDamageReceiverUndetected;

private:
    // The distance from the sphere's centre to the receiver's nearest point, with the radius.
    bool Measure(const DamageReceiver& receiver, float& distance, float& radius) const;
    bool Listed(const DamageReceiver* receiver) const;
};

}  // namespace Ostra::Fleetline
