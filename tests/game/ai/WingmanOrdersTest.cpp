// The player's orders change what the wingmen of the shipped templates do: which enemy their radar
// holds (the player's target, whoever shoots at the player, nobody) and so which behaviour flies
// them, and each order is answered on the radio.
#include "game/ai/WingmanOrders.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/ai/BehaviourSelector.h"
#include "game/ai/SpaceshipFormationBehaviour.h"
#include "game/ai/TargetOf.h"
#include "game/ai/WingmanOrderFollower.h"
#include "game/chat/ChatQueue.h"
#include "game/chat/ChatWindow.h"
#include "game/helm/PlayerWingmanOrdersInput.h"
#include "game/core/GameAgent.h"
#include "game/core/GameAgentManager.h"
#include "game/core/Vehicle.h"
#include "game/core/VehicleEngines3D.h"
#include "game/core/Weapons.h"
#include "game/radar/TargetSelector.h"
#include "game/radar/TrackableSceneManager.h"
#include "tests/support/World.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Ostra::Fleetline::BehaviourSelector;
using Ostra::Fleetline::GameAgent;
using Ostra::Fleetline::TargetOf;
using Ostra::Fleetline::Trackable;
using Ostra::Fleetline::Vehicle;
using Ostra::Fleetline::Weapons;
using Ostra::Fleetline::Radar::TargetSelector;
using Ostra::Fleetline::Space::SpaceshipFormationBehaviour;

// Either pointer is null when its object or component could not be made, so the first test asserts
// both before using them.
struct Pilot {
    GameAgent* agent = nullptr;
    Vehicle* ship = nullptr;
};

// A small battle built from the real templates: a player's ship, two wingmen flown by AI, three
// enemies, and the chat and order input that link them. Radars of the player and the enemies hold
// only what a test selects, so each change in a wingman's target can be traced to an order or to
// the wingman's own radar.
class WingmanOrdersScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Keys are injected through this installed input; TearDown resets it so that no key state
        // leaks into the next test.
        Input::Install();
        world.Create("Registry")->AddComponent<Ostra::Fleetline::Radar::TrackableSceneManager>();
        {
            // The braces close the batch before any ship is made. The agent manager gets its
            // starting agent while the batch is still open.
            engine::Scene::Batch batch(world.scene());
            engine::GameObject* radio = world.Create("Chat");
            radio->AddComponent<ChatQueue>();
            window = radio->AddComponent<ChatWindow>();
            orders = world.Create("Orders")->AddComponent<PlayerWingmanOrdersInput>();
            playerAgent = world.Create("PlayerAgent")->AddComponent<GameAgent>();
            auto* agents = world.Create("Agents")->AddComponent<Ostra::Fleetline::GameAgentManager>();
            agents->startingFocusedGameAgent = playerAgent;
        }
        playerShip = Ship("SpaceObjects/SpacefighterFriendly", {0, 0, 0}, 0);
        playerAgent->EnterVehicle(playerShip);
        // The leader flies straight on at a steady throttle, its radar left to the test.
        playerShip->GetComponent<Ostra::Fleetline::VehicleEngines3D>()->SetMovementInputs({0, 0, 0.3f});
        // With scanning on, the radar could replace the target a test has selected.
        Radar(playerShip)->scanEveryFrame = false;
        for (float side : {-40.0f, 40.0f})
            wingmen.push_back(Fly("SpaceObjects/FriendlyGameAgent", "SpaceObjects/SpacefighterFriendly", {side, 0, -40}, 0));
        // Parked enemies off the leader's path, their radars quiet until the test points one at the player.
        for (int i = 0; i < 3; ++i) {
            // The three stand at z -300, 0 and 300, and heading 270 turns them toward -x, across
            // the leader's path.
            enemies.push_back(Ship("SpaceObjects/SpacefighterEnemy0", {800, 0, -300.0f + 300.0f * i}, 270));
            Radar(enemies.back())->scanEveryFrame = false;
        }
        // Time for the wingmen's radars to find enemies by themselves, which the first test
        // expects before any order is given.
        world.Advance(1.0);
    }
    void TearDown() override { Input::Reset(); }

    Vehicle* Ship(const char* path, Vector3 at, float heading) {
        engine::GameObject* ship =
            engine::Instantiate(engine::Resources::Load(path), at, engine::AngleAxis(heading, {0, 1, 0}));
        return ship ? ship->GetComponent<Vehicle>() : nullptr;
    }

    // Spawns the ship and its AI pilot at the same place and seats the pilot. Seating is skipped
    // if either is missing, and the caller sees the null.
    Pilot Fly(const char* pilotPath, const char* shipPath, Vector3 at, float heading) {
        Pilot p;
        p.ship = Ship(shipPath, at, heading);
        engine::GameObject* pilot = engine::Instantiate(engine::Resources::Load(pilotPath), at, engine::Quaternion());
        p.agent = pilot ? pilot->GetComponent<GameAgent>() : nullptr;
        if (p.agent && p.ship) p.agent->EnterVehicle(p.ship);
        return p;
    }

    // The weapons hand out only the selector interface, while the tests need Select and
    // scanEveryFrame of the concrete radar. The ship must carry Weapons; a selector of another
    // type gives null.
    static TargetSelector* Radar(const Vehicle* ship) {
        return dynamic_cast<TargetSelector*>(ship->GetComponent<Weapons>()->WeaponsTargetSelector());
    }
    static Trackable* TrackableOf(const Vehicle* ship) { return ship->GetComponent<Trackable>(); }
    // Reads the target by way of the weapons, not from the radar directly.
    static Trackable* TargetOfShip(const Vehicle* ship) { return TargetOf(ship->GetComponent<Weapons>()); }

    // One frame with the key down delivers the press, and one with it up makes the next press of
    // the same key a new one. Each call therefore moves the world by two frames.
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        world.Frames(1);
        Input::InjectKey(key, false);
        world.Frames(1);
    }

    // The name of the behaviour now flying the wingman.
    static std::string Flying(const Pilot& wingman) {
        const auto* selector = wingman.agent->GetComponent<BehaviourSelector>();
        // An index below 0 or past the end, or an empty slot, reads as "none", so nothing missing
        // is dereferenced.
        const int i = selector->currentBehaviourIndex;
        if (i < 0 || i >= static_cast<int>(selector->behaviours.size()) || !selector->behaviours[i]) return "none";
        return selector->behaviours[i]->gameObject()->name();
    }

    // The world owns the objects behind all the pointers below.
    World world;
    ChatWindow* window = nullptr;
    PlayerWingmanOrdersInput* orders = nullptr;
    GameAgent* playerAgent = nullptr;
    Vehicle* playerShip = nullptr;
    std::vector<Pilot> wingmen;
    std::vector<Vehicle*> enemies;
};

// One long session in which each step builds on the state left by the one before: a refused attack
// order, an accepted one, form up, cover, and release.
TEST_F(WingmanOrdersScene, EachOrderChangesWhatBothWingmenFightAndIsAnswered) {
    ASSERT_EQ(wingmen.size(), 2u);
    for (const Pilot& w : wingmen) ASSERT_TRUE(w.agent && w.ship);
    ASSERT_EQ(world.scene().services().Get<WingmanOrders>().Wingmen().size(), 2u);
    for (const Pilot& w : wingmen) EXPECT_NE(TargetOfShip(w.ship), nullptr) << "free to pick their own fights";

    // The player has selected nothing, so the order is answered with a refusal and the standing
    // order stays as it was.
    Press(KeyCode::F5);
    EXPECT_EQ(window->nextText, orders->noTargetReply) << "no target of the player's to attack";
    EXPECT_EQ(world.scene().services().Get<WingmanOrders>().Order(), WingmanOrder::BreakAndAttack);

    Trackable* marked = TrackableOf(enemies[2]);
    // The selection has to come before the key, since the order takes the player's target at the
    // moment it is given.
    Radar(playerShip)->Select(marked);
    Press(KeyCode::F5);
    EXPECT_EQ(window->nextText, orders->attackMyTargetReply);
    world.Advance(1.0);
    for (const Pilot& w : wingmen) {
        EXPECT_EQ(TargetOfShip(w.ship), marked);
        EXPECT_NE(Flying(w), "Formation");
    }
    // Moves the player's own selection to another enemy; the wingmen must stay on the marked one.
    Radar(playerShip)->Select(TrackableOf(enemies[0]));
    world.Frames(2);
    for (const Pilot& w : wingmen) EXPECT_EQ(TargetOfShip(w.ship), marked) << "the target at the order stands";

    Press(KeyCode::F7);
    EXPECT_EQ(window->nextText, orders->formOnMeReply);
    // The wingmen may have chased the enemy far away, so they get 20 s to come back and settle.
    world.Advance(20.0);
    for (const Pilot& w : wingmen) {
        SCOPED_TRACE(w.agent->name());
        EXPECT_EQ(TargetOfShip(w.ship), nullptr);
        EXPECT_EQ(Flying(w), "Formation");
        const auto* formation = w.agent->GetComponentInChildren<SpaceshipFormationBehaviour>();
        ASSERT_TRUE(formation && formation->formationTarget.get() == playerShip->transform());
        // The leader's throttle of 0.3 and a lag of 30 units mean a gain of 0.01 per unit, as 0.3
        // / 0.01 = 30. The limit of 40 leaves 10 units to spare.
        EXPECT_LT(engine::Distance(w.ship->transform()->position(), formation->Slot()), 40.0f) << "in its slot (a proportional hold trails it by the throttle over its gain, 30 units)";
    }

    Press(KeyCode::F6);
    EXPECT_EQ(window->nextText, orders->coverMeReply);
    world.Frames(2);
    for (const Pilot& w : wingmen) EXPECT_EQ(TargetOfShip(w.ship), nullptr) << "nobody shoots at the player yet";
    // Pointing an enemy's radar at the player is what makes that enemy a threat to cover against;
    // no shot is needed.
    Radar(enemies[1])->Select(TrackableOf(playerShip));
    world.Frames(2);
    for (const Pilot& w : wingmen) EXPECT_EQ(TargetOfShip(w.ship), TrackableOf(enemies[1])) << "the one on the player";

    Press(KeyCode::F8);
    EXPECT_EQ(window->nextText, orders->breakAndAttackReply);
    // Ends the threat and empties the wingmen's radars. Without this, a target left over from the
    // cover order would pass for one they picked themselves.
    Radar(enemies[1])->Select(nullptr);
    for (const Pilot& w : wingmen) Radar(w.ship)->Select(nullptr);
    world.Frames(2);
    for (const Pilot& w : wingmen) {
        EXPECT_TRUE(Radar(w.ship)->scanEveryFrame) << "the radar picks on its own again";
        EXPECT_NE(TargetOfShip(w.ship), nullptr);
    }
}

// Orders go straight to GiveOrder here, without the keyboard. The test covers what ends an order's
// hold: the target's disappearance, the pilot's departure, and not a number outside the orders.
TEST_F(WingmanOrdersScene, AnAttackOrderLapsesWithItsTargetAndAWingmanWhoLeavesStopsListening) {
    Trackable* marked = TrackableOf(enemies[0]);
    Radar(playerShip)->Select(marked);
    orders->GiveOrder(static_cast<int>(WingmanOrder::AttackMyTarget));
    world.Frames(2);
    ASSERT_EQ(TargetOfShip(wingmen[0].ship), marked);
    // Deactivating the enemy makes it vanish as a target while its object still exists.
    enemies[0]->gameObject()->SetActive(false);
    world.Frames(3);
    for (const Pilot& w : wingmen) EXPECT_TRUE(Radar(w.ship)->scanEveryFrame) << "free again";

    // Entering no vehicle takes the pilot out of the ship, and the list of wingmen drops from 2 to
    // 1.
    wingmen[1].agent->EnterVehicle(nullptr);
    EXPECT_EQ(world.scene().services().Get<WingmanOrders>().Wingmen().size(), 1u);
    orders->GiveOrder(7);
    // The order itself still reads AttackMyTarget although its target is gone: the lapse frees the
    // wingmen's radars but does not rewrite the order.
    EXPECT_EQ(world.scene().services().Get<WingmanOrders>().Order(), WingmanOrder::AttackMyTarget) << "no such order";
}

TEST_F(WingmanOrdersScene, TheLeadersOwnShipTakesNoOrdersAndARadarThatNeverScannedStaysSo) {
    // Must be set before the first order, so that the order meets a radar that was already not
    // scanning.
    Radar(wingmen[0].ship)->scanEveryFrame = false;
    auto* own = world.Create("OwnFollower")->AddComponent<WingmanOrderFollower>();
    // Gives the player's ship a follower like those of the wingmen; it must notice that this ship
    // is the leader's.
    own->SetVehicle(playerShip, true);
    Trackable* marked = TrackableOf(enemies[1]);
    Radar(playerShip)->Select(marked);
    // Forming up empties a wingman's radar, so a follower that wrongly obeyed would clear the
    // player's selection too.
    orders->GiveOrder(static_cast<int>(WingmanOrder::FormOnMe));
    world.Frames(2);
    EXPECT_EQ(TargetOfShip(playerShip), marked) << "the leader keeps the target it chose";
    orders->GiveOrder(static_cast<int>(WingmanOrder::BreakAndAttack));
    world.Frames(2);
    // The two wingmen had different settings before the order and must differ again after it;
    // switching scanning on for both would fail here.
    EXPECT_FALSE(Radar(wingmen[0].ship)->scanEveryFrame) << "released to the radar's own setting";
    EXPECT_TRUE(Radar(wingmen[1].ship)->scanEveryFrame);
}

}  // namespace
