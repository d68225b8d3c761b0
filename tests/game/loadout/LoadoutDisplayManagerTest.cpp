/*
 * Checks the hangar stand: copies of the ship templates with their modules mounted, the drop that
 * plays on a selection, the camera's moves and the turning of the stand. AddDisplayVehicles must
 * come first, since selecting and focusing work on the copies it makes. OnVehicleSelection then
 * shows one copy and starts the drop, and FocusModuleMount switches the camera between a close-up
 * and the framing pose. Drop, camera and stand advance with the world's frames of 0.02 s, so the
 * tests set fields, run frames and read transforms.
 */
#include "game/loadout/LoadoutDisplayManager.h"

#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/store/Prefs.h"
#include "game/loadout/LoadoutCameraPositionController.h"
#include "game/loadout/LoadoutManager.h"
#include "game/loadout/PlayerData.h"
#include "tests/game/loadout/LoadoutFixture.h"

namespace {

using game_loadout_test::LoadoutFixture;

class LoadoutDisplayManagerTest : public LoadoutFixture {
protected:
    LoadoutDisplayManagerTest() {
        engine::GameObject* stand = world.Create("Stand");
        display = stand->AddComponent<LoadoutDisplayManager>();
        // Two transforms share the motion: the stand turns, and this child of it carries the
        // copies and the drop, so neither movement overwrites the other.
        display->vehicleDisplayParent = world.Create("Display", stand->transform())->transform();
        camera = world.Create("Camera")->transform();
        display->cameraTransform = camera;
        framing = world.Create("Framing")->AddComponent<LoadoutCameraPositionController>();
        display->cameraPositionController = framing;
    }

    // The module index mounted on a display ship's mount (-1 none) and the indexes it holds.
    std::pair<int, std::vector<int>> Contents(int ship, int mount) const {
        const ModuleMount* m = display->vehicles[static_cast<std::size_t>(ship)]->ModuleMounts()[static_cast<std::size_t>(mount)].get();
        std::vector<int> held;
        for (const auto& record : m->MountableModules()) held.push_back(items->ModuleIndexOf(record.moduleTemplate.get()));
        // The mount counts within its own list, so the position is turned into an item index: on
        // the fighter's missile mount position 0 is module 2.
        const int at = m->MountedModuleIndex();
        return {at < 0 ? -1 : held[static_cast<std::size_t>(at)], held};
    }

    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
        EXPECT_LT(engine::Distance(actual, expected), 1e-4f) << what << ": (" << actual.x << ", " << actual.y << ", "
                                                             << actual.z << ")";
    }

    LoadoutDisplayManager* display;
    engine::Transform* camera;
    LoadoutCameraPositionController* framing;
};

TEST_F(LoadoutDisplayManagerTest, EachCopyHoldsEveryCompatibleModuleWithTheSavedOneMountedAndStaysHidden) {
    // Added to the template before copying, so that the copy has a body too and can be checked for
    // being kinematic.
    Ship(1)->gameObject()->AddComponent<engine::Rigidbody>();
    // A fourth ship, with one mount that accepts no module type at all.
    items->vehicles.emplace_back(MakeShipTemplate("Closed", {{{}, {}}}));
    // Module 0 for the gun mount, whose default is module 1, and nothing for the missile mount.
    engine::Prefs::SetString(PlayerData::LoadoutKey(1), "0 -1");
    const auto& copies = display->AddDisplayVehicles(items->vehicles, items);
    ASSERT_EQ(copies.size(), 4u);
    using Contents_ = std::pair<int, std::vector<int>>;
    EXPECT_EQ(Contents(0, 0), (Contents_{0, {0, 1, 2, 3, 4}})) << "nothing saved, no defaults: the first record";
    EXPECT_EQ(Contents(1, 0), (Contents_{0, {0, 1}})) << "the saved gun, not the default";
    EXPECT_EQ(Contents(1, 1), (Contents_{2, {2}})) << "a saved empty mount shows its first module";
    EXPECT_EQ(Contents(3, 0), (Contents_{-1, {}})) << "a mount that takes nothing stays empty";
    for (const auto& copy : copies) {
        EXPECT_FALSE(copy->gameObject()->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), display->vehicleDisplayParent.get());
        // Left on, this flag could bring in the default modules on top of the ones already placed;
        // the frames at the end of the test check that nothing is added.
        for (const auto& mount : copy->ModuleMounts()) EXPECT_FALSE(mount->createDefaultModulesAtStart);
    }
    EXPECT_TRUE(copies[1]->CachedRigidbody()->isKinematic);

    PlayerData::SaveModuleLoadout(copies[3].get(), 3, items);
    // An empty mount still takes its place in the saved text, so entries and mounts stay in step.
    EXPECT_EQ(engine::Prefs::GetString(PlayerData::LoadoutKey(3)), "-1");

    world.Frames(2);
    EXPECT_EQ(Contents(1, 0), (Contents_{0, {0, 1}})) << "the mounts' own first frame adds nothing";
}

TEST_F(LoadoutDisplayManagerTest, ASelectionShowsOneCopyAndRestartsTheDropFromTheRestPose) {
    display->vehicleDropTime = 0.5f;
    display->maxVehicleDropDistance = 2;
    display->maxVehicleDropRotation = 10;
    // The curve falls from 1 to 0, so the height starts at 2 x 1 and after 0.3 of the 0.5 s is
    // near 2 x 0.4 = 0.8.
    display->vehicleDropInCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    const auto& copies = display->AddDisplayVehicles(items->vehicles, items);
    display->OnVehicleSelection(0, -1, items);
    EXPECT_TRUE(copies[0]->gameObject()->activeSelf());
    EXPECT_EQ(display->focusedVehicleTransform.get(), copies[0]->transform());
    EXPECT_FLOAT_EQ(display->vehicleDisplayParent->localPosition().y, 2) << "the drop starts high";

    world.Advance(0.3);
    const float midway = display->vehicleDisplayParent->localPosition().y;
    EXPECT_LT(midway, 2);
    EXPECT_GT(midway, 0);
    display->OnVehicleSelection(1, 0, items);
    EXPECT_FALSE(copies[0]->gameObject()->activeSelf());
    EXPECT_TRUE(copies[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(display->vehicleDisplayParent->localPosition().y, 2) << "a new selection starts the drop again";
    world.Advance(0.3);
    // The same time after the second selection gives the same height, so the drop's clock began
    // again at zero.
    EXPECT_NEAR(display->vehicleDisplayParent->localPosition().y, midway, 1e-4f);
    world.Advance(0.5);
    const float rest = display->vehicleDisplayParent->localPosition().y;
    world.Advance(0.5);
    EXPECT_EQ(display->vehicleDisplayParent->localPosition().y, rest) << "the last pose of the drop stays";
    // The drop may end a frame short of zero, but less than a tenth of its height may remain.
    EXPECT_LT(rest, 2 * 0.1f);
}

TEST_F(LoadoutDisplayManagerTest, TheCameraJumpsWhenItsGlideCoversTheFrameAndFacesAMountFromOutside) {
    // A frame of 0.02 s times 100 is 2, more than the whole remaining way, so the camera must land
    // on the pose without passing it.
    display->cameraMoveSpeed = 100;
    framing->transform()->SetPosition({0, 5, -20});
    framing->transform()->SetRotation(engine::Euler(10, 0, 0));
    world.Frames(1);
    ExpectNear(camera->position(), {0, 5, -20}, "at the framing pose in one frame");
    ExpectNear(camera->forward(), framing->transform()->forward(), "looking where the framing looks");

    const auto& copies = display->AddDisplayVehicles(items->vehicles, items);
    display->OnVehicleSelection(0, -1, items);
    const ModuleMount* mount = copies[0]->ModuleMounts()[0].get();
    mount->transform()->SetLocalPosition({3, 0, 0});
    display->focusCameraOnMount = true;
    display->cameraFocusOnMountDistance = 4;
    display->FocusModuleMount(mount);
    world.Frames(1);
    // Out from the centre (1, 0, 0) plus the mount's up (0, 1, 0), normalised, 4 units out.
    const engine::Vector3 mountAt = mount->transform()->position();
    // The direction is about (0.71, 0.71, 0), so the camera stands 2.83 to the right of the mount
    // and 2.83 above it.
    ExpectNear(camera->position(), mountAt + engine::Normalized({1, 1, 0}) * 4.0f, "the close-up");
    ExpectNear(camera->forward(), engine::Normalized({-1, -1, 0}), "looking at the mount");

    // Outward (0, -1, 0) plus up (0, 1, 0) is zero and cannot be normalised, so the direction of
    // the close-up before it still applies.
    mount->transform()->SetLocalPosition({0, -1, 0});
    world.Frames(1);
    ExpectNear(camera->position(), mount->transform()->position() + engine::Normalized({1, 1, 0}) * 4.0f,
               "under the centre facing up there is no way out: the camera keeps its bearing");

    display->FocusModuleMount(nullptr);
    world.Frames(1);
    ExpectNear(camera->position(), framing->transform()->position(), "back to the whole ship");
}

TEST_F(LoadoutDisplayManagerTest, TheStandTurnsOnTheShipPageAndFacesRoundOnTheModulePage) {
    display->vehicleDisplayRotationSpeed = 90;
    // No loadout manager is set yet, and the stand turns as it does on the ship page.
    world.Frames(10);
    EXPECT_NEAR(display->transform()->eulerAngles().y, 18, 1e-3f) << "90 degrees a second for 0.2 s";

    auto* manager = world.Create("Loadout")->AddComponent<LoadoutManager>();
    display->loadoutManager = manager;
    manager->ChangeMenuState(1);
    // At its turning speed the stand would cover 5.4 degrees in three frames; the module page
    // brings it to 180 all the same.
    world.Frames(3);
    EXPECT_NEAR(display->transform()->eulerAngles().y, 180, 1e-3f);
    manager->ChangeMenuState(0);
    world.Frames(1);
    EXPECT_NEAR(display->transform()->eulerAngles().y, 180 + 1.8f, 1e-3f) << "and turns on from there";
}

}  // namespace
