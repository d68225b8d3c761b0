/*
 * Turns the contact points Bullet holds after a step into enter, stay and exit callbacks. Scan
 * gathers the points as pairs sorted by serial, merges them with the sorted pairs of the step
 * before and queues events; Deliver then calls the hooks. Forget must run while a leaving
 * collider's slot still exists, since the remembered pairs hold plain slot pointers. Its exits
 * wait in a separate list until the next Scan, which also drops events not yet delivered.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/Collision.h"

namespace engine {
namespace {

bool Dynamic(const ColliderSlot& slot) { return slot.owner && slot.owner->dynamic(); }

template <class P>
bool Before(const P& x, const P& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
}

template <class F>
void ForEachComponent(GameObject* go, F hook) {
    if (!go || !go->activeInHierarchy()) return;
    // Hooks may add or destroy components, so the walk goes over a copy of references and looks
    // each one up just before its call.
    std::vector<Ref<Component>> components;
    components.reserve(go->components().size());
    for (const auto& c : go->components()) components.emplace_back(c.get());
    for (const Ref<Component>& c : components)
        if (Component* live = c.get()) hook(*live);
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    found_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& body0 = *m->getBody0();
        const btCollisionObject& body1 = *m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet also keeps points whose surfaces are still apart; one at exactly
            // kContactOffset does not count.
            if (p.getDistance() >= kContactOffset) continue;
            ColliderSlot* s0 = SlotOf(body0, p.m_index0);
            ColliderSlot* s1 = SlotOf(body1, p.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            // The lower serial goes first, so a pair has the same key whichever body Bullet lists
            // first. With serials 7 and 3 the sides swap to (3, 7) and the normal is negated to
            // keep pointing towards the first side.
            const bool flip = s1->serial() < s0->serial();
            ColliderSlot* a = flip ? s1 : s0;
            ColliderSlot* b = flip ? s0 : s1;
            const bool trigger = a->trigger() || b->trigger();
            if (!trigger && !Dynamic(*a) && !Dynamic(*b)) continue;
            // Bullet's normal points from body1 towards body0.
            const btVector3 normal = flip ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
            const btVector3 at = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
            found_.push_back({{a->serial(), b->serial(), a, b, trigger},
                              {FromBullet(at), FromBullet(normal), p.getDistance(), p.getAppliedImpulse()}});
        }
    }
    // Sorting brings together the points of one pair from different manifolds, and stability keeps
    // them in the order Bullet gave them.
    std::stable_sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return Before(x.pair, y.pair); });
}

ContactTracker::Side ContactTracker::SideOf(const ColliderSlot& slot) {
    Side side;
    side.collider = &slot.collider();
    if (slot.owner) {
        side.body = &slot.owner->rigidbody();
        // Without an owner the velocity stays zero, so a static collider counts as standing still.
        side.velocity = slot.owner->approachVelocity();
    }
    return side;
}

ContactTracker::Event ContactTracker::Make(Kind kind, const Pair& pair) const {
    return {kind, pair.trigger, pair.first, pair.second, SideOf(*pair.a), SideOf(*pair.b), {}};
}

void ContactTracker::Scan(btDispatcher& dispatcher) {
    Collect(dispatcher);
    events_.clear();
    // The events now begin with the exits Forget recorded, and ended_ takes the emptied list.
    events_.swap(ended_);
    current_.clear();
    size_t old = 0;
    // A merge of two sorted lists. With (1,2) and (3,4) touching before and (1,2) and (2,5) found
    // now, (1,2) stays, (2,5) enters and the loop after this one lets (3,4) exit.
    for (size_t i = 0; i < found_.size();) {
        const Pair& pair = found_[i].pair;
        while (old < touching_.size() && Before(touching_[old], pair)) events_.push_back(Make(Kind::Exit, touching_[old++]));
        // The loop above has passed all smaller old pairs, so if the new pair is not smaller
        // either, the two are equal.
        const bool lasting = old < touching_.size() && !Before(pair, touching_[old]);
        if (lasting) ++old;
        Event e = Make(lasting ? Kind::Stay : Kind::Enter, pair);
        for (; i < found_.size() && !Before(pair, found_[i].pair); ++i) e.points.push_back(found_[i].point);
        current_.push_back(pair);
        events_.push_back(std::move(e));
    }
    for (; old < touching_.size(); ++old) events_.push_back(Make(Kind::Exit, touching_[old]));
    touching_.swap(current_);
    // Pairs ended by a collider leaving came first, so they stay ahead of a new enter of the same pair.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) { return Before(x, y); });
}

void ContactTracker::Forget(const ColliderSlot& slot) {
    // Make reads through both slots, so the exit is recorded here and not later. Erasing keeps the
    // rest in order, as the merge requires.
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.a != &slot && p.b != &slot) return false;
        ended_.push_back(Make(Kind::Exit, p));
        return true;
    });
}

void ContactTracker::Clear() {
    found_.clear();
    touching_.clear();
    current_.clear();
    ended_.clear();
    events_.clear();
}

void ContactTracker::Deliver() {
    std::vector<Event> events;
    // Taken out first, so a hook that causes a Scan or Clear cannot change the list being walked.
    events.swap(events_);
    for (const Event& e : events) {
        DeliverTo(e, e.a, e.b, 1);
        // Stored normals point towards a, so b's view needs them reversed.
        DeliverTo(e, e.b, e.a, -1);
    }
}

Collision ContactTracker::Record(const Event& e, const Side& self, const Side& other, float normalSign) {
    Collision c;
    c.thisCollider = self.collider;
    c.collider = other.collider;
    c.rigidbody = other.body;
    if (Rigidbody* body = other.body.get())
        c.gameObject = body->gameObject();
    else if (Collider* collider = other.collider.get())
        c.gameObject = collider->gameObject();
    c.relativeVelocity = other.velocity - self.velocity;
    for (const Point& p : e.points) {
        ContactPoint cp{p.point, p.normal * normalSign, p.separation, p.impulse, self.collider, other.collider};
        // With a stored normal of (0,1,0) and an impulse of 5, a receives (0,5,0) and b (0,-5,0).
        c.impulse += cp.normal * p.impulse;
        c.contacts.push_back(cp);
    }
    return c;
}

void ContactTracker::DeliverTo(const Event& e, const Side& self, const Side& other, float normalSign) {
    Collider* me = self.collider.get();
    if (!me) return;
    GameObject* own = me->gameObject();
    Rigidbody* body = self.body.get();
    // Null when the body sits on the collider's own object, whose components would otherwise be
    // called twice.
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;

    if (e.trigger) {
        Collider* them = other.collider.get();
        // Trigger hooks take the other collider by reference, so nothing is sent once it is gone.
        // A collision exit still goes out, with an empty reference in its record.
        if (e.kind == Kind::Stay || !them) return;
        const auto hook = [&](Component& c) {
            if (e.kind == Kind::Enter)
                c.OnTriggerEnter(*them);
            else
                c.OnTriggerExit(*them);
        };
        ForEachComponent(own, hook);
        ForEachComponent(bodyObject, hook);
        return;
    }
    const Collision record = Record(e, self, other, normalSign);
    const auto hook = [&](Component& c) {
        if (e.kind == Kind::Enter)
            c.OnCollisionEnter(record);
        else if (e.kind == Kind::Stay)
            c.OnCollisionStay(record);
        else
            c.OnCollisionExit(record);
    };
    ForEachComponent(own, hook);
    ForEachComponent(bodyObject, hook);
}

}  // namespace engine
