#pragma once
// Collision and trigger callbacks. After each step it reads the contacts Bullet found, pairs them
// by collider, and compares with the step before: a new pair enters, a lasting one stays, a lost
// one exits. A collider leaving the world ends its pairs at the next delivery.
//
// Events are delivered sorted by the two colliders' serials (order of first enabling), to the
// components of both colliders' objects and of the objects of the bodies they belong to, whether
// those components are enabled or not (an inactive object hears nothing). Collisions count
// only where at least one side is a dynamic body; triggers report enter and exit, never stay.
// Everything a delivery needs is taken before the first hook runs, so hooks may destroy objects
// or switch colliders off.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class btDispatcher;

namespace engine {

class ColliderSlot;
struct Collision;

class ContactTracker {
public:
    // Closer than this, two colliders touch; Bullet keeps contact points a little apart too.
    static constexpr float kContactOffset = 0.01f;

    void Scan(btDispatcher& dispatcher);
    void Forget(const ColliderSlot& slot);
    void Deliver();
    void Clear();

private:
    enum class Kind { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        Vector3 velocity{0};
    };
    struct Point {
        Vector3 point;
        Vector3 normal;  // towards the first side
        float separation;
        float impulse;
    };
    struct Event {
        Kind kind;
        bool trigger;
        std::uint64_t first, second;  // serials, first < second
        Side a, b;
        std::vector<Point> points;
    };
    struct Pair {
        std::uint64_t first, second;
        ColliderSlot* a;
        ColliderSlot* b;
        bool trigger;
    };
    struct Found {
        Pair pair;
        Point point;
    };

    void Collect(btDispatcher& dispatcher);
    Event Make(Kind kind, const Pair& pair) const;
    static Side SideOf(const ColliderSlot& slot);
    static void DeliverTo(const Event& e, const Side& self, const Side& other, float normalSign);
    static Collision Record(const Event& e, const Side& self, const Side& other, float normalSign);

    std::vector<Found> found_;
    std::vector<Pair> touching_;  // sorted by serials, as of the last step
    std::vector<Pair> current_;
    std::vector<Event> ended_;    // by colliders that left the world
    std::vector<Event> events_;
};

}  // namespace engine
