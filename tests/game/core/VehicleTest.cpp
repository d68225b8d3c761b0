/*
 * Checks how a vehicle gathers the parts beneath it when it wakes up, keeps its mounts in order as
 * they come and go, and reports boarding, destruction and restoring. Ships with parts are put
 * together inside a scene batch, because the vehicle looks for mounts, view targets and managers
 * on waking and has to find the hierarchy complete. Recording managers and the fixture's Watch
 * listeners write to the same journal, so a comparison covers the order of the calls as well as
 * their number.
 */
#include "game/core/Vehicle.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/ModuleManager.h"
#include "game/core/ModuleMount.h"
#include "tests/game/core/VehicleFixture.h"

namespace {

using Ostra::Fleetline::CameraViewTarget;
using Ostra::Fleetline::ModuleManager;
using Ostra::Fleetline::ModuleMount;
using game_core_test::VehicleFixture;

class RecordingManager : public ModuleManager {
public:
    // Has to be set before a mount is added to or removed from the ship, since both overrides
    // write through it. The creation test leaves it null, which works because mounts found on
    // waking are not announced to the managers.
    std::vector<std::string>* journal = nullptr;
    void OnModuleMountAdded(ModuleMount* mount) override { journal->push_back(name() + " added " + mount->name()); }
    void OnModuleMountRemoved(ModuleMount* mount) override {
        journal->push_back(name() + " removed " + mount->name());
    }
};

template <class T>
std::vector<std::string> Names(const std::vector<engine::Ref<T>>& list) {
    std::vector<std::string> names;
    // An empty reference becomes "<gone>", so it shows up as a readable mismatch in the compared
    // list instead of a crash.
    for (const auto& entry : list) names.push_back(entry ? entry->name() : "<gone>");
    return names;
}

struct Indexed {
    const char* name;
    int sortingIndex;
};

class VehicleTest : public VehicleFixture {
protected:
    // A ship whose mounts and view targets sit under it in the given order, built in one batch so
    // that the vehicle wakes up to the whole hierarchy.
    Vehicle* ShipWith(const std::vector<Indexed>& mounts, const std::vector<Indexed>& viewTargets = {}) {
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* ship = world.Create("Ship");
        // The mounts go under the hull, one level deeper than the view targets, so the vehicle's
        // search has to reach past its direct children.
        engine::GameObject* hull = world.Create("Hull", ship->transform());
        for (const Indexed& m : mounts)
            world.Create(m.name, hull->transform())->AddComponent<ModuleMount>()->sortingIndex = m.sortingIndex;
        for (const Indexed& v : viewTargets)
            world.Create(v.name, ship->transform())->AddComponent<CameraViewTarget>()->sortingIndex = v.sortingIndex;
        return ship->AddComponent<Vehicle>();
    }

    // Creates the mount outside any ship, so it can reach a vehicle's list through AddModuleMount
    // alone. The index is set before the mount is handed over, as the insertion reads it.
    ModuleMount* LooseMount(const std::string& name, int sortingIndex) {
        auto* mount = world.Create(name)->AddComponent<ModuleMount>();
        mount->sortingIndex = sortingIndex;
        return mount;
    }
};

TEST_F(VehicleTest, CreationOrdersMountsAndViewTargetsWithNewcomersInFrontOfEqualIndices) {
    struct Case {
        const char* label;
        std::vector<Indexed> found;  // in hierarchy order
        std::vector<std::string> ordered;
    };
    // Each part goes in behind the last entry with a strictly smaller index, or at the front if
    // there is none. In "mixed", A(2) gives A; B(0) has nothing smaller and gives B A; C(2) goes
    // behind B, giving B C A; D(1) also goes behind B, giving B D C A. Equal indices therefore end
    // up in reverse order of discovery.
    const Case cases[] = {
        {"none", {}, {}},
        {"ascending", {{"A", 0}, {"B", 1}, {"C", 2}}, {"A", "B", "C"}},
        {"descending", {{"A", 2}, {"B", 1}, {"C", 0}}, {"C", "B", "A"}},
        {"all equal", {{"A", 3}, {"B", 3}, {"C", 3}}, {"C", "B", "A"}},
        {"mixed", {{"A", 2}, {"B", 0}, {"C", 2}, {"D", 1}}, {"B", "D", "C", "A"}},
        {"negative", {{"A", 0}, {"B", -1}, {"C", -1}}, {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Vehicle* ship = ShipWith(c.found, c.found);
        EXPECT_EQ(Names(ship->ModuleMounts()), c.ordered);
        EXPECT_EQ(Names(ship->CameraViewTargets()), c.ordered);
        EXPECT_EQ(Names(ship->GetModuleMountsOnVehicle()), c.ordered) << "a fresh list gives the same order";
        // The rows share the fixture's one world, so the ship is cleared away before the next row
        // builds its own. Pointers from this row are not used after this.
        world.scene().Clear();
    }
}

TEST_F(VehicleTest, CreationFindsModuleManagersAndPartsOnInactiveObjectsToo) {
    engine::GameObject* ship;
    {
        engine::Scene::Batch batch(world.scene());
        ship = world.Create("Ship");
        engine::GameObject* bay = world.Create("Bay", ship->transform());
        // The bay is switched off before its parts are added, so a search limited to active
        // objects would miss the mount, the view target and the second manager.
        bay->SetActive(false);
        world.Create("Rack", bay->transform())->AddComponent<ModuleMount>();
        world.Create("Nose", bay->transform())->AddComponent<CameraViewTarget>();
        ship->AddComponent<RecordingManager>();
        world.Create("Health", bay->transform())->AddComponent<RecordingManager>();
        ship->AddComponent<Vehicle>();
    }
    const Vehicle* vehicle = ship->GetComponent<Vehicle>();
    EXPECT_EQ(Names(vehicle->ModuleMounts()), std::vector<std::string>{"Rack"});
    EXPECT_EQ(Names(vehicle->CameraViewTargets()), std::vector<std::string>{"Nose"});
    // The names are those of the objects: "Ship" is the manager beside the vehicle on the root,
    // "Health" the one inside the inactive bay.
    EXPECT_EQ(Names(vehicle->ModuleManagers()), (std::vector<std::string>{"Ship", "Health"}));
    EXPECT_FALSE(vehicle->CachedRigidbody()) << "no rigid body on the ship";
}

TEST_F(VehicleTest, CachesTheRigidBodyOnItsOwnObjectOnly) {
    engine::GameObject* ship = world.Create("Ship");
    auto* body = ship->AddComponent<engine::Rigidbody>();
    // A decoy: a search that went down into the children could pick up this body too.
    world.Create("Turret", ship->transform())->AddComponent<engine::Rigidbody>();
    // No batch is open here, so the vehicle has woken up and filled its cache by the time
    // AddComponent returns.
    EXPECT_EQ(ship->AddComponent<Vehicle>()->CachedRigidbody().get(), body);
}

TEST_F(VehicleTest, AddedMountsFollowTheInsertionRuleAndEveryManagerHearsOfThemInOrder) {
    Vehicle* ship;
    {
        // ShipWith opens a batch of its own inside this one. The outer one keeps the ship asleep
        // until the managers hang below it as well; otherwise it would wake without them and they
        // would hear nothing.
        engine::Scene::Batch batch(world.scene());
        ship = ShipWith({{"Low", 1}, {"High", 5}});
        for (const char* name : {"Health", "Triggers"})
            world.Create(name, ship->transform())->AddComponent<RecordingManager>()->journal = &journal;
    }

    // Starting from Low(1) High(5), First3 goes behind Low. Second3 goes behind Low too, since 3
    // is not strictly smaller than 3, and so lands in front of First3. Lowest(0) finds nothing
    // smaller and goes to the front.
    ship->AddModuleMount(LooseMount("First3", 3));
    ship->AddModuleMount(LooseMount("Second3", 3));
    ship->AddModuleMount(LooseMount("Lowest", 0));
    EXPECT_EQ(Names(ship->ModuleMounts()), (std::vector<std::string>{"Lowest", "Low", "Second3", "First3", "High"}));
    // The journal starts with First3: Low and High were found on waking and were not announced.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Health added First3", "Triggers added First3",
                                                       "Health added Second3", "Triggers added Second3",
                                                       "Health added Lowest", "Triggers added Lowest"}));

    // An index changed after insertion leaves the list unsorted; the position still comes from the
    // last strictly smaller entry anywhere in it, not from where a scan would first stop.
    ship->ModuleMounts().front()->sortingIndex = 9;
    // The indices now read 9, 1, 3, 3, 5. The last one below 4 belongs to First3, so Four goes
    // between First3 and High. A scan that stopped at the first larger index would have stopped at
    // the 9 and put Four at the front.
    ship->AddModuleMount(LooseMount("Four", 4));
    EXPECT_EQ(Names(ship->ModuleMounts()),
              (std::vector<std::string>{"Lowest", "Low", "Second3", "First3", "Four", "High"}));
    TakeJournal();
}

TEST_F(VehicleTest, RemovingAMountTellsEveryManagerButAnUnlistedMountChangesNothing) {
    Vehicle* ship;
    {
        engine::Scene::Batch batch(world.scene());
        ship = ShipWith({{"Guns", 0}, {"Rack", 1}});
        for (const char* name : {"Health", "Triggers"})
            world.Create(name, ship->transform())->AddComponent<RecordingManager>()->journal = &journal;
    }
    // Shares index 0 with Guns, so a removal that matched by index instead of identity would take
    // out the wrong mount.
    ModuleMount* stranger = LooseMount("Stranger", 0);

    ship->RemoveModuleMount(stranger);
    ship->RemoveModuleMount(nullptr);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(ship->ModuleMounts().size(), 2u);

    ModuleMount* guns = ship->ModuleMounts().front().get();
    ship->RemoveModuleMount(guns);
    // The second removal finds Guns no longer listed and, like the stranger and null above, is not
    // passed on to the managers.
    ship->RemoveModuleMount(guns);
    EXPECT_EQ(Names(ship->ModuleMounts()), std::vector<std::string>{"Rack"});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Health removed Guns", "Triggers removed Guns"}));
}

TEST_F(VehicleTest, BoardingIsIdempotentAndOnlyOccupantsCanLeave) {
    Vehicle* ship = MakeVehicle("Ship");
    GameAgent* alpha = MakeAgent("Alpha");
    GameAgent* bravo = MakeAgent("Bravo");
    Watch(ship);

    // The calls go straight to the ship and not through the agents, so the ship's own list of
    // occupants decides the outcome. The repeated entry and the repeated exit of Alpha leave no
    // line.
    ship->OnEntered(alpha);
    ship->OnEntered(alpha);
    ship->OnEntered(bravo);
    ship->OnExited(alpha);
    ship->OnExited(alpha);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Ship entered by Alpha", "Ship entered by Bravo",
                                                       "Ship exited by Alpha"}));
    EXPECT_EQ(Names(ship->Occupants()), std::vector<std::string>{"Bravo"});
}

TEST_F(VehicleTest, DestroyAndRestoreRaiseTheirEventsOnlyOnAChange) {
    Vehicle* ship = MakeVehicle("Ship");
    Watch(ship);

    ship->Restore();
    EXPECT_TRUE(TakeJournal().empty()) << "restoring an intact vehicle";
    ship->Destroy();
    ship->Destroy();
    EXPECT_TRUE(ship->Destroyed());
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Ship destroyed"});
    ship->Restore();
    ship->Restore();
    EXPECT_FALSE(ship->Destroyed());
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Ship restored"});
    ship->Destroy();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Ship destroyed"}) << "a restored vehicle can die again";
}

TEST_F(VehicleTest, DefaultsAndNamedMethods) {
    Vehicle* ship = MakeVehicle("Ship");
    EXPECT_EQ(ship->Label(), "Vehicle");
    EXPECT_EQ(ship->VehicleClass(), Ostra::Fleetline::VehicleClass::SpaceFighter);

    Watch(ship);
    // True says that the name was found; the journal below shows that the methods really ran, and
    // in this order.
    EXPECT_TRUE(ship->CallMethod("Destroy"));
    EXPECT_TRUE(ship->CallMethod("Restore"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Ship destroyed", "Ship restored"}));
}

}  // namespace
