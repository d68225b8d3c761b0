// Where each spawner puts what, from which templates, who flies it and what it hands back.
#include "game/missions/ForceSpawner.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Random.h"
#include "game/core/GameAgent.h"
#include "game/core/Vehicle.h"
#include "tests/game/missions/MissionContent.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::Vehicle;

// Feeds the spawners scripted random draws and checks the names, positions, pilots and returned
// lists that come out. Draws are used up in the order they were queued, so each script mirrors the
// order in which a spawner asks for them, and a draw added or moved there shifts the ones after
// it. The fixture supplies the world, the templates and a centre object, and positions are
// compared as offsets from that centre or from a given point. Near allows a difference of 0.001 on
// each axis.
bool Near(Vector3 a, Vector3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-3f)); }

class ForceSpawnerTest : public ::testing::Test {
protected:
    ForceSpawnerTest() {
        centre = world.Create("CenterPosition");
        // The centre is away from the origin, so a spawner that placed ships without regard to it
        // would fail the position checks.
        centre->transform()->SetPosition(C);
    }

    // Results come in scene order, which the fighter test uses to match pilots to ships by index.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        for (const auto& object : world.scene().objects())
            if (object->name() == name) found.push_back(object.get());
        return found;
    }

    // The ship's pilot stands where the ship does, faces the same way and sits in it.
    static void ExpectFlownByItsPilot(GameObject* ship, const std::string& pilotName) {
        auto* vehicle = ship->GetComponent<Vehicle>();
        // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
        ASSERT_NE(vehicle, nullptr);
        ASSERT_EQ(vehicle->Occupants().size(), 1u);
        GameAgent* pilot = vehicle->Occupants()[0].get();
        EXPECT_EQ(pilot->gameObject()->name(), pilotName);
        EXPECT_TRUE(Near(pilot->transform()->position(), ship->transform()->position()));
        EXPECT_EQ(ship->transform()->rotation(), engine::QuaternionIdentity);
        EXPECT_EQ(pilot->transform()->rotation(), engine::QuaternionIdentity);
    }

    std::vector<engine::LogLine> Errors() const {
        std::vector<engine::LogLine> errors;
        for (const auto& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Error) errors.push_back(line);
        return errors;
    }

    const Vector3 C{100, 50, -20};
    World world;
    MissionContent content;
    GameObject* centre;
};

TEST_F(ForceSpawnerTest, EnemyFightersStandInARowTwentyApartAndTheirPilotsBoardAFrameLater) {
    // Each draw picks a template number, so 4, 0 and 16 give the three names expected below.
    engine::Random::ScriptInts({4, 0, 16});
    const auto ships = ForceSpawner::EnemyShips(*centre->transform(), 3);
    ASSERT_EQ(ships.size(), 3u);
    const struct {
        const char* name;
        Vector3 at;
    } expected[] = {{"SpacefighterEnemy4", C + Vector3(500, 0, 500)},
                    {"SpacefighterEnemy0", C + Vector3(520, 0, 500)},
                    {"SpacefighterEnemy16", C + Vector3(540, 0, 500)}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ships[i]);
        EXPECT_EQ(ships[i]->name(), expected[i].name);
        EXPECT_TRUE(Near(ships[i]->transform()->position(), expected[i].at));
        // So far each pilot just has its ship as startingVehicle; it takes its seat in the frame
        // run below.
        EXPECT_TRUE(ships[i]->GetComponent<Vehicle>()->Occupants().empty());
    }
    const auto pilots = Named("EnemyGameAgent");
    ASSERT_EQ(pilots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pilots[i]->GetComponent<GameAgent>()->startingVehicle, ships[i]->GetComponent<Vehicle>());
    world.Frames(1);
    for (const auto& ship : ships) ExpectFlownByItsPilot(ship.get(), "EnemyGameAgent");
}

TEST_F(ForceSpawnerTest, EnemyFightersReportEachTemplateTheyLookFor) {
    ForceSpawner::EnemyShips(*centre->transform(), 2);
    // One opening line and four per ship make nine for two ships. The random template number isn't
    // logged, so no script is needed.
    const std::vector<std::string> expected = {
        "MISSIONCONTROLLER CreateEnemyShips",
        "MISSIONCONTROLLER CreateEnemyShips enemyN=0",
        "MISSIONCONTROLLER enemyGameAgent!= nullTrue",
        "MISSIONCONTROLLER spacefighterEnemy!= nullTrue",
        "MISSIONCONTROLLER gameAgentScript!= nullTrue",
        "MISSIONCONTROLLER CreateEnemyShips enemyN=1",
        "MISSIONCONTROLLER enemyGameAgent!= nullTrue",
        "MISSIONCONTROLLER spacefighterEnemy!= nullTrue",
        "MISSIONCONTROLLER gameAgentScript!= nullTrue",
    };
    EXPECT_EQ(engine::Log::CapturedTexts(), expected);
}

TEST_F(ForceSpawnerTest, EnemyBattleshipStandsOffTheCentreAlongMinusZOrMinusX) {
    struct Case {
        int n;
        float coin;
        int variant;
        Vector3 offset;
    };
    // A coin above 0.5 puts the ship at -400 * n along z, any other at -600 * n along x. So 0.51
    // with n = 2 gives z -800, while exactly 0.5 with n = 1 gives x -600.
    const Case cases[] = {{1, 0.9f, 0, {0, 0, -400}},    {2, 0.51f, 1, {0, 0, -800}}, {3, 1.0f, 3, {0, 0, -1200}},
                          {1, 0.5f, 2, {-600, 0, 0}},    {2, 0.0f, 0, {-1200, 0, 0}}, {3, 0.2f, 1, {-1800, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " coin " + std::to_string(c.coin));
        // The distance factor is drawn before the template number; swapped, they would change both
        // place and name.
        engine::Random::ScriptInts({c.n, c.variant});
        engine::Random::ScriptValues({c.coin});
        const auto listed = ForceSpawner::EnemyBattleships(*centre->transform());
        ASSERT_EQ(listed.size(), 1u);
        ASSERT_TRUE(listed[0]);
        EXPECT_EQ(listed[0]->name(), "EnemyBattleship" + std::to_string(c.variant));
        EXPECT_TRUE(Near(listed[0]->transform()->position(), C + c.offset));
        // No frame has run since the spawn, so unlike the fighters' pilots this one has to be
        // aboard at once.
        ExpectFlownByItsPilot(listed[0].get(), "EnemyPilotBattleship");
    }
}

TEST_F(ForceSpawnerTest, FriendlyBattleshipStandsOffTheCentreAlongPlusXOrPlusYFlownByTheSamePilot) {
    struct Case {
        int n;
        float coin;
        int variant;
        Vector3 offset;
    };
    // Here a coin above 0.5 means 900 * n along x and any other 700 * n along y, so 0.6 with n = 2
    // gives x 1800 and 0.5 with n = 1 gives y 700.
    const Case cases[] = {{1, 0.9f, 3, {900, 0, 0}}, {2, 0.6f, 2, {1800, 0, 0}}, {3, 0.7f, 1, {2700, 0, 0}},
                          {1, 0.5f, 0, {0, 700, 0}}, {2, 0.1f, 1, {0, 1400, 0}}, {3, 0.0f, 2, {0, 2100, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " coin " + std::to_string(c.coin));
        engine::Random::ScriptInts({c.n, c.variant});
        engine::Random::ScriptValues({c.coin});
        const size_t before = world.scene().objects().size();
        ForceSpawner::FriendlyBattleships(*centre->transform());
        // The two new objects are the pilot and the ship. The ship has to be the last one added,
        // as it is fetched from the back of the scene's list.
        ASSERT_EQ(world.scene().objects().size(), before + 2);
        GameObject* ship = world.scene().objects().back().get();
        EXPECT_EQ(ship->name(), "FriendlyBattleship" + std::to_string(c.variant));
        EXPECT_TRUE(Near(ship->transform()->position(), C + c.offset));
        ExpectFlownByItsPilot(ship, "EnemyPilotBattleship");
    }
}

TEST_F(ForceSpawnerTest, AmbushShipsRingThePlayerEachFurtherShipAHundredAndTwentyFarther) {
    const Vector3 p(10, -20, 30);
    // Per ship: the x side, then a coin for y (and its side when it comes up), the same for z.
    engine::Random::ScriptValues({0.9f, 0.9f, 0.2f, 0.5f,  //
                                  0.3f, 0.1f, 0.8f, 0.6f,  //
                                  0.51f, 0.6f, 0.9f, 0.7f, 0.0f});
    engine::Random::ScriptInts({1, 2, 16});
    const auto ships = ForceSpawner::EnemyShipsAmbush(p, 3);
    ASSERT_EQ(ships.size(), 3u);
    // The distance is 1500 + 120 * i. For the first ship 0.9 picks +x, the next 0.9 turns y on and
    // 0.2 makes it negative, and 0.5 leaves z at 0, giving (1500, -1500, 0). The third uses five
    // draws, as both its y and z coins come up.
    const Vector3 expected[] = {p + Vector3(1500, -1500, 0), p + Vector3(-1620, 0, 1620), p + Vector3(1740, 1740, -1740)};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ships[i]);
        EXPECT_TRUE(Near(ships[i]->transform()->position(), expected[i]));
        ExpectFlownByItsPilot(ships[i].get(), "EnemyGameAgent");
    }
    EXPECT_EQ(ships[2]->name(), "SpacefighterEnemy16");
    // A coin that fails draws no side, so the ships take 4, 4 and 5 values and all 13 are used.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
}

TEST_F(ForceSpawnerTest, AssetsStandInAFileFromTheCentreOneStepOnAlongXAndByACoinAlongYAndZ) {
    struct Case {
        bool enemy;
        const char* name;
    };
    for (const Case c : {Case{true, "EnemyAsset"}, Case{false, "FriendlyAsset"}}) {
        SCOPED_TRACE(c.name);
        // The first draw is the number of assets and the second the step between them.
        engine::Random::ScriptInts({3, 25});
        // Two coins per asset, y then z. The first asset uses up 0.9 and 0.1 although its offset
        // is 0; for the second, 0.2 keeps y at 0 and 0.8 moves z by 25; for the third both come
        // up, at 2 * 25 = 50.
        engine::Random::ScriptValues({0.9f, 0.1f, 0.2f, 0.8f, 0.6f, 0.7f});
        const size_t before = world.scene().objects().size();
        ForceSpawner::Objects listed;
        if (c.enemy)
            listed = ForceSpawner::EnemyAssets(*centre->transform());
        else
            ForceSpawner::FriendlyAssets(*centre->transform());
        // The scene is checked for both sides, as a list is taken back for the enemy side alone.
        const auto& objects = world.scene().objects();
        ASSERT_EQ(objects.size(), before + 3);
        const Vector3 expected[] = {C, C + Vector3(25, 0, 25), C + Vector3(50, 50, 50)};
        for (size_t i = 0; i < 3; ++i) {
            GameObject* asset = objects[before + i].get();
            EXPECT_EQ(asset->name(), c.name);
            EXPECT_TRUE(Near(asset->transform()->position(), expected[i])) << i;
        }
        if (c.enemy) {
            ASSERT_EQ(listed.size(), 3u);
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(listed[i], objects[before + i].get());
        }
    }
}

TEST_F(ForceSpawnerTest, WingmenComeByACoinEachStackedTwentyApartAlongY) {
    // Per try: the coin, then for a wingman who comes, the draw for his model.
    engine::Random::ScriptValues({0.9f, 0.85f, 0.5f, 0.7f, 0.8f, 0.2f});
    ForceSpawner::FriendlyShips(*centre->transform(), 4);
    const auto jerks = Named("SpacefighterFriendlyJerk");
    const auto regulars = Named("SpacefighterFriendly");
    ASSERT_EQ(jerks.size(), 1u);
    ASSERT_EQ(regulars.size(), 1u);
    EXPECT_TRUE(Near(jerks[0]->transform()->position(), C));
    // The height follows the number of the try and not of those who came: the third try gives 2 *
    // 20 = 40, and the skipped one leaves its gap.
    EXPECT_TRUE(Near(regulars[0]->transform()->position(), C + Vector3(0, 40, 0)));
    ExpectFlownByItsPilot(jerks[0], "FriendlyGameAgent");
    ExpectFlownByItsPilot(regulars[0], "FriendlyGameAgent");
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
}

TEST_F(ForceSpawnerTest, AMissingTemplateIsAnErrorAndLeavesItsSlotEmpty) {
    content.Remove("SpaceObjects/SpacefighterEnemy3");
    // This template can be loaded but holds no Vehicle, which is a different error from the
    // missing file above.
    content.Write("SpaceObjects/SpacefighterEnemy2.json", "{}");
    engine::Random::ScriptInts({3, 5, 2});
    const auto ships = ForceSpawner::EnemyShips(*centre->transform(), 3);
    // Failed ships keep their places as empty entries, so the good one, number 5, is still at
    // index 1.
    ASSERT_EQ(ships.size(), 3u);
    EXPECT_FALSE(ships[0]);
    ASSERT_TRUE(ships[1]);
    EXPECT_EQ(ships[1]->name(), "SpacefighterEnemy5");
    EXPECT_FALSE(ships[2]);
    const std::vector<engine::LogLine> errors = {
        {engine::LogLevel::Error, "Template not found: SpaceObjects/SpacefighterEnemy3"},
        {engine::LogLevel::Error, "Template SpacefighterEnemy2 has no Vehicle"}};
    EXPECT_EQ(Errors(), errors);
    EXPECT_TRUE(world.Logged("MISSIONCONTROLLER spacefighterEnemy!= nullFalse"));
    // No pilot is left standing without its ship.
    EXPECT_EQ(Named("EnemyGameAgent").size(), 1u);
}

TEST_F(ForceSpawnerTest, AMissingPilotTemplateLeavesEveryPilotedSlotEmpty) {
    // Fighters and ambush ships share the first pilot template and battleships use the second, so
    // both have to go for all three spawners to fail.
    content.Remove("SpaceObjects/EnemyGameAgent");
    content.Remove("SpaceObjects/EnemyPilotBattleship");
    const auto fighters = ForceSpawner::EnemyShips(*centre->transform(), 2);
    const auto battleships = ForceSpawner::EnemyBattleships(*centre->transform());
    const auto ambush = ForceSpawner::EnemyShipsAmbush({0, 0, 0}, 2);
    for (const auto* list : {&fighters, &battleships, &ambush})
        for (const auto& ship : *list) EXPECT_FALSE(ship);
    EXPECT_TRUE(world.Logged("MISSIONCONTROLLER enemyGameAgent!= nullFalse"));
    EXPECT_TRUE(world.Logged("MISSIONCONTROLLER gameAgentScript!= nullFalse"));
    EXPECT_TRUE(world.Logged("Template not found: SpaceObjects/EnemyPilotBattleship"));
    // Only the spawn centre is in the scene.
    EXPECT_EQ(world.scene().objects().size(), 1u);
}

}  // namespace
