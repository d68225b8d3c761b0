#pragma once
// The scene's pools, one per template: spawners (guns, detonators, explosion generators) ask it
// for an instance of a template instead of creating one. A scene has at most one manager; a second
// one destroys its own object. Pools placed in the scene by hand take part too.
//
// Pools are matched by template name, so two templates of one name share the first pool made. A
// new template gets a pool object named after it + "Pool" under the manager.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/pooling/ObjectPool.h"

namespace Ostra::Pooling {

class PoolManager : public engine::Component {
public:
    // The active scene's manager, or none.
    static PoolManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    virtual engine::GameObject* Get(engine::GameObject* templateObject, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::Transform* parent = nullptr);
    // None, with an error in the log, when the resources hold no template of that name.
    virtual engine::GameObject* Get(std::string_view resourceName, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::Transform* parent = nullptr);
    // The pool of this very template, made now if there is none.
    virtual ObjectPool* GetObjectPool(engine::GameObject* templateObject);

    const std::vector<engine::Ref<ObjectPool>>& ObjectPools() const { return objectPools; }

    std::vector<engine::Ref<ObjectPool>> objectPools;

private:
    ObjectPool* PoolNamed(std::string_view name);
};

}  // namespace Ostra::Pooling
