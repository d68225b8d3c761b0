/*
 * Checks which receivers a trigger sphere counts as in range and that joining and leaving are
 * announced once each. Most tests call the trigger handlers directly with a chosen collider, so
 * the distance rule is tested without physics deciding when they fire. The last test lets a body
 * fly through the sphere and relies on the physics world to make the same calls. Results are read
 * from the scanner's list and from the journal its two events write to.
 */
#include "game/weapons/DamageReceiverScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "tests/game/weapons/DamageFixture.h"

namespace {

using Strings = std::vector<std::string>;
using weapons_test::DamageTest;
using weapons_test::Vector3;
using namespace Ostra::Fleetline;

// Sets up one scanner with a trigger sphere of radius 5 and notes its events in the journal.
class DamageReceiverScannerTest : public DamageTest {
protected:
    void SetUp() override {
        engine::GameObject* fuse = Object("Fuse", {0, 0, 0});
        sphere = fuse->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        // The offset shows that distance is taken from the sphere's centre and not from the
        // object. In the leaving test, a surface 5 from the centre would be about 5.09 from the
        // object and would wrongly count as outside.
        sphere->center = {0, 0, 1};
        sphere->radius = 5;
        scanner = fuse->AddComponent<DamageReceiverScanner>();
        scanner->scannerTriggerCollider = sphere;
        scanner->onDamageReceiverDetected.AddListener([this](DamageReceiver* r) { Note("detected " + r->name()); });
        scanner->onDamageReceiverUndetected.AddListener([this](DamageReceiver* r) { Note("undetected " + r->name()); });
    }

    // A receiver whose surface lies `gap` beyond the sphere's centre, along x.
    DamageReceiver* At(const std::string& name, float gap) { return Receiver(name, {gap + 0.5f, 0, 1}); }

    // Needs a receiver that has already found a collider, as those made by Receiver have.
    static engine::Collider& ColliderOf(DamageReceiver* r) { return *r->Colliders()[0]; }

    Strings Listed() const {
        Strings names;
        // A listed receiver may have been destroyed since, so an empty entry gets a name of its
        // own instead of being followed.
        for (const auto& r : scanner->DamageReceiversInRange()) names.push_back(r ? r->name() : "(gone)");
        return names;
    }

    engine::SphereCollider* sphere = nullptr;
    DamageReceiverScanner* scanner = nullptr;
};

TEST_F(DamageReceiverScannerTest, AReceiverJoinsOnlyWithItsNearestPointStrictlyInside) {
    struct Case {
        float gap;
        bool joins;
    };
    const Case cases[] = {{0.0f, true}, {4.9f, true}, {5.0f, false}, {6.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // The ships of earlier cases stay in the scene, but no frame runs, so clearing the list is
        // enough to start afresh.
        scanner->damageReceiversInRange.clear();
        DamageReceiver* receiver = At("Ship", c.gap);
        scanner->OnTriggerEnter(ColliderOf(receiver));
        // The second enter for the same collider must add no second entry and no second event.
        scanner->OnTriggerEnter(ColliderOf(receiver));
        EXPECT_EQ(Listed(), c.joins ? Strings{"Ship"} : Strings{});
        EXPECT_EQ(TakeJournal(), c.joins ? Strings{"detected Ship"} : Strings{});
    }
}

TEST_F(DamageReceiverScannerTest, AReceiverLeavesOnlyWithItsNearestPointStrictlyOutside) {
    DamageReceiver* receiver = At("Ship", 1.0f);
    scanner->OnTriggerEnter(ColliderOf(receiver));
    TakeJournal();
    // At exactly 5 a receiver neither joins nor leaves. Here it keeps its place, while the test
    // above keeps it out at the same distance.
    for (float gap : {4.0f, 5.0f}) {
        receiver->transform()->SetPosition({gap + 0.5f, 0, 1});
        scanner->OnTriggerExit(ColliderOf(receiver));
        EXPECT_EQ(Listed(), Strings{"Ship"});
    }
    // The surface is now at 5.6 - 0.5 = 5.1, just outside. The repeated exit finds nothing left to
    // remove and must stay silent.
    receiver->transform()->SetPosition({5.6f, 0, 1});
    scanner->OnTriggerExit(ColliderOf(receiver));
    scanner->OnTriggerExit(ColliderOf(receiver));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(TakeJournal(), Strings{"undetected Ship"});
}

TEST_F(DamageReceiverScannerTest, CollidersWithoutAReceiverAndScannersWithoutASphereFindNothing) {
    // The rock sits on the sphere's centre, so only its missing receiver can keep it out.
    auto* rock = Object("Rock", {0, 0, 1})->AddComponent<engine::SphereCollider>();
    scanner->OnTriggerEnter(*rock);
    scanner->scannerTriggerCollider = nullptr;
    // This ship would join if the scanner still had its sphere to measure from.
    scanner->OnTriggerEnter(ColliderOf(At("Ship", 0.0f)));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(DamageReceiverScannerTest, TheSphereFindsABodyFlyingThroughIt) {
    DamageReceiver* ship = Receiver("Ship", {-20, 0, 1});
    auto* body = ship->gameObject()->AddComponent<engine::Rigidbody>();
    // Without gravity the ship keeps to its straight line along x.
    body->useGravity = false;
    body->SetVelocity({20, 0, 0});
    // After 0.9 s the ship is at -20 + 18 = -2, inside the sphere. After 1.2 s more it is at 22,
    // well beyond it.
    world.Advance(0.9);
    EXPECT_EQ(Listed(), Strings{"Ship"});
    world.Advance(1.2);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(TakeJournal(), (Strings{"detected Ship", "undetected Ship"}));
}

}  // namespace
