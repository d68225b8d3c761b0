#pragma once
// The instances of one template. Get hands out the first instance that is switched off, making a
// new one only when every instance is in use; an instance goes back by being switched off. The
// pool only grows, and destroys nothing.
//
// Instances are placed before they are switched on, so their enable handlers see where they are.
// One that somebody destroyed after all is dropped from the list instead of being handed out.
//
// At its first frame the pool makes defaultStartingUnits instances, switched off, so the first
// shots of a fight do not pay for them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/pooling/PooledObject.h"

namespace Ostra::Pooling {

class ObjectPool : public engine::Component {
public:
    engine::GameObject* Template() const { return templateObject.get(); }
    void SetTemplate(engine::GameObject* value) { templateObject = value; }
    int DefaultStartingUnits() const { return defaultStartingUnits; }
    void SetDefaultStartingUnits(int value) { defaultStartingUnits = value; }
    const std::vector<PooledObject>& ObjectList() const { return objectList; }

    void Start() override;
    // Under `parent` (keeping the world placement) when one is given. None without a template.
    virtual engine::GameObject* Get(engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent = nullptr);
    // A record with no object when there is no template.
    virtual PooledObject CreateNewItem(bool activate);

    engine::Ref<engine::GameObject> templateObject;
    int defaultStartingUnits = 3;
    std::vector<PooledObject> objectList;

private:
    PooledObject* FirstFree();
};

}  // namespace Ostra::Pooling
