#pragma once
// The physics world's settings and its queries. Layer masks hold one bit per layer (bit n for
// layer n). Queries see the world as the last physics step left it, plus colliders enabled since;
// SyncTransforms first when code has just moved objects and must see them where they are now.
//
// Rays and sweeps ignore colliders that contain their start. SphereCast skips colliders the sphere
// overlaps where it starts; SphereCastAll reports them at distance 0, at the origin, with the
// normal against the direction. Lists come nearest first, ties (and overlaps) in the order the
// colliders were first enabled.
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // What QueryTriggerInteraction::UseGlobal means; true until changed.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Layers outside 0..31 are refused with an error in the log.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into `hits` (cleared first), whose storage is reused: a query made every frame
    // allocates nothing once the list has grown. Gives the number of hits.
    static int RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                          float maxDistance = Infinity, int layerMask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // `ignoredBody`, when given, is passed through: a caster sweeping from inside its own body
    // neither reports it nor pays for working out how deep it starts in it.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Infinity, int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                                 const Rigidbody* ignoredBody = nullptr);
    // The colliders overlapping the sphere.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Takes up transforms moved by code now rather than at the next step.
    static void SyncTransforms();
    // A fresh, empty world with default settings (tests).
    static void Reset();
};

}  // namespace engine
