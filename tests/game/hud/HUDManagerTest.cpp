// The HUD manager: which parts show in which camera view and where they hang, the HUD switched
// on and off by the player boarding and leaving, and refreshes only while on.
#include "game/hud/HUDManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/CameraViewTarget.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"
#include "tests/support/World.h"

namespace {

using Ostra::Fleetline::CameraViewTarget;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::VehicleCamera;
using Ostra::Fleetline::VehicleCameraView;
using View = VehicleCameraView;

// A part that remembers the views it was told of and counts its refreshes.
class Probe : public HUDComponent {
public:
    // Keeps each call in order, including a null target, so tests can check how often a part was
    // told as well as what it was told.
    void OnCameraViewChanged(CameraViewTarget* target) override { views.push_back(target); }
    void OnUpdateHUD() override { ++refreshes; }

    std::vector<CameraViewTarget*> views;
    int refreshes = 0;
};

// The defaults describe a shown part with no offset and no anchor transform, so an entry spells
// out only what differs.
HUDComponentCameraViewSettings Entry(View view, HUDAnchorType anchor, engine::Transform* to = nullptr,
                                     engine::Vector3 offset = {0, 0, 0}, bool shown = true) {
    HUDComponentCameraViewSettings e;
    e.cameraView = view;
    e.anchorTypeForView = anchor;
    e.anchorTransform = to;
    e.positionOffset = offset;
    e.shownInView = shown;
    return e;
}

// A camera rig stands beside a ship with one interior and one exterior view, two parts and the
// manager. Tests choose a view on the rig and switch the HUD directly or by boarding, then read
// each part's parent, local pose, activation and recorded calls.
class HUDManagerTest : public ::testing::Test {
protected:
    HUDManagerTest() {
        // Lives to the end of the constructor, so the whole scene is put together within one
        // batch.
        engine::Scene::Batch batch(world.scene());
        engine::GameObject* rigObject = world.Create("VehicleCamera");
        rig = rigObject->AddComponent<VehicleCamera>();
        mainCamera = world.Create("Main Camera", rigObject->transform())->AddComponent<engine::Camera>();
        rig->mainCamera = mainCamera;
        engine::GameObject* ship = world.Create("Ship");
        vehicle = ship->AddComponent<Vehicle>();
        cockpit = View(ship, "Cockpit", View::Interior);
        chase = View(ship, "Chase", View::Exterior);
        panel = Part(ship, "Panel");
        overlay = Part(ship, "Overlay");
        engine::GameObject* asleep = world.Create("Asleep", ship->transform());
        // Switched off before the part is added. The part still gets a valid interior entry, so if
        // it is left out, its sleep is the reason and not a lack of settings.
        asleep->SetActive(false);
        dormant = asleep->AddComponent<Probe>();
        dormant->cameraViewSettings = {Entry(View::Interior, HUDAnchorType::Camera)};
        // Two entries match the exterior, and the first must win: anchored to the camera, not to
        // None.
        panel->cameraViewSettings = {Entry(View::Interior, HUDAnchorType::AnchorTransform, cockpit->transform(), {0, -1, 2}),
                                     Entry(View::Exterior, HUDAnchorType::Camera, nullptr, {0.5f, 0, 3}),
                                     Entry(View::Exterior, HUDAnchorType::None)};
        // The first exterior entry hides the part and the second would show it, so picking the
        // wrong one is visible. The offset of 9 is a marker that should never be applied.
        overlay->cameraViewSettings = {Entry(View::Exterior, HUDAnchorType::None, nullptr, {9, 9, 9}, false),
                                       Entry(View::Exterior, HUDAnchorType::Camera)};
        manager = ship->AddComponent<HUDManager>();
        player = world.Create("Player")->AddComponent<GameAgent>();
        pilot = world.Create("Pilot")->AddComponent<GameAgent>();
        pilot->isPlayer = false;
    }

    // Shares its name with the file's alias, so the parameter type is written out. View::Interior
    // still works inside the class because a name before the double colon is looked up without
    // regard to functions.
    CameraViewTarget* View(engine::GameObject* ship, const char* name, VehicleCameraView view) {
        auto* target = world.Create(name, ship->transform())->AddComponent<CameraViewTarget>();
        target->cameraView = view;
        return target;
    }

    Probe* Part(engine::GameObject* ship, const char* name) {
        return world.Create(name, ship->transform())->AddComponent<Probe>();
    }

    World world;
    VehicleCamera* rig = nullptr;
    engine::Camera* mainCamera = nullptr;
    Vehicle* vehicle = nullptr;
    CameraViewTarget* cockpit = nullptr;
    CameraViewTarget* chase = nullptr;
    Probe* panel = nullptr;
    Probe* overlay = nullptr;
    Probe* dormant = nullptr;
    HUDManager* manager = nullptr;
    GameAgent* player = nullptr;
    GameAgent* pilot = nullptr;
};

TEST_F(HUDManagerTest, PartsGetTheRigsCameraAndAreHiddenAtTheStartUnlessAskedOtherwise) {
    // The fixture never gives the manager a rig, so it has to find this one itself.
    EXPECT_EQ(manager->vehicleCamera.get(), rig);
    ASSERT_EQ(manager->hudComponents.size(), 2u) << "a part asleep at creation is never managed";
    EXPECT_EQ(panel->HUDCamera(), mainCamera);
    EXPECT_EQ(dormant->HUDCamera(), nullptr);
    // The switched-off state is checked after a frame, when the manager's start has run.
    world.Frames(1);
    EXPECT_FALSE(manager->activated);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(HUDManager::Instance(), manager);
}

TEST_F(HUDManagerTest, EachViewShowsAndAnchorsThePartsItsFirstEntrySays) {
    // Lets the start-up switch-off happen first, so that it cannot undo the activation below.
    world.Frames(1);
    rig->SetView(cockpit);
    manager->ActivateHUD();
    EXPECT_TRUE(panel->Activated());
    EXPECT_EQ(panel->transform()->parent(), cockpit->transform());
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(0, -1, 2));
    EXPECT_FALSE(overlay->Activated()) << "no entry for the interior";
    EXPECT_EQ(overlay->views.back(), cockpit) << "and still told of the view";

    // Turned by hand so that the next anchoring has a rotation to clear. The quaternion expected
    // below is the identity, with w first.
    panel->transform()->SetLocalEulerAngles({10, 20, 30});
    rig->SetView(chase);
    EXPECT_TRUE(panel->Activated());
    EXPECT_EQ(panel->transform()->parent(), rig->transform()) << "the rig, not its camera";
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(0.5f, 0, 3));
    EXPECT_EQ(panel->transform()->localRotation(), engine::Quaternion(1, 0, 0, 0));
    EXPECT_FALSE(overlay->Activated()) << "its first exterior entry hides it";
    // The overlay was created under the ship, so a null parent shows that it no longer hangs
    // there.
    EXPECT_EQ(overlay->transform()->parent(), nullptr);
    EXPECT_NE(overlay->transform()->localPosition(), engine::Vector3(9, 9, 9)) << "None keeps the place";

    // Going back must restore the first placing in full, with nothing left of the exterior offset.
    rig->SetView(cockpit);
    EXPECT_EQ(panel->transform()->parent(), cockpit->transform());
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(0, -1, 2));
}

TEST_F(HUDManagerTest, WhileOffViewsChangeNothingAndSwitchingOnAppliesTheCurrentOne) {
    world.Frames(1);
    // Drops whatever the part was told during start-up, so the list holds only calls made from
    // here on.
    panel->views.clear();
    rig->SetView(chase);
    EXPECT_TRUE(panel->views.empty());
    EXPECT_FALSE(panel->Activated());
    manager->ActivateHUD();
    EXPECT_EQ(panel->transform()->parent(), rig->transform());
    // Exactly one call: the view chosen while off was not passed on at the time, and switching on
    // reports the current view once.
    EXPECT_EQ(panel->views, std::vector<CameraViewTarget*>{chase});
}

TEST_F(HUDManagerTest, WithNoViewSelectedSwitchingOnHidesEveryPartAndTellsThemOfNone) {
    // No view has been set on the rig, so no entry can match. The parts are still told, once, with
    // null.
    manager->ActivateHUD();
    EXPECT_FALSE(panel->Activated());
    EXPECT_FALSE(overlay->Activated());
    EXPECT_EQ(panel->views, std::vector<CameraViewTarget*>{nullptr});
}

TEST_F(HUDManagerTest, OnlyThePlayerBoardingAndLeavingSwitchesTheHUD) {
    world.Frames(1);
    rig->SetView(cockpit);
    // Boarding by an agent that is not the player must leave the HUD off even though a view is
    // ready.
    pilot->EnterVehicle(vehicle);
    world.Frames(1);
    EXPECT_FALSE(manager->activated);
    // The pilot gets out first, so the player boards an empty ship and the change below is the
    // player's doing alone.
    pilot->EnterVehicle(nullptr);
    player->EnterVehicle(vehicle);
    world.Frames(1);
    EXPECT_TRUE(manager->activated);
    EXPECT_TRUE(panel->Activated());
    // Leaving must hide the parts as well as clear the manager's own flag.
    player->EnterVehicle(nullptr);
    world.Frames(1);
    EXPECT_FALSE(manager->activated);
    EXPECT_FALSE(panel->Activated());
    EXPECT_FALSE(overlay->Activated());
}

TEST_F(HUDManagerTest, ShownPartsRefreshEachFrameOnlyWhileTheHUDIsOn) {
    world.Frames(1);
    rig->SetView(cockpit);
    manager->ActivateHUD();
    world.Frames(3);
    // Three frames give exactly three refreshes, so switching on adds none of its own. The overlay
    // has no interior entry, so it stays hidden and at zero.
    EXPECT_EQ(panel->refreshes, 3);
    EXPECT_EQ(overlay->refreshes, 0) << "hidden";
    manager->DeactivateHUD();
    world.Frames(3);
    // The count stands still after the switch-off although the frames go on.
    EXPECT_EQ(panel->refreshes, 3);
}

}  // namespace
