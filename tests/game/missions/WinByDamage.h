#pragma once
// Plays the loaded mission scene the way a perfect pilot would: the player flies to each reach
// point and everything the waypoint lists is shot down, by damage, until the mission is won.
#include <gtest/gtest.h>

#include "game/core/Damageable.h"
#include "game/missions/MissionController.h"
#include "game/missions/PlayerTracker.h"
#include "tests/support/World.h"

inline void ShootDown(const MissionController::Objects& targets) {
    for (const auto& target : targets) {
        if (!target || !target->activeSelf()) continue;
        auto* hull = target->GetComponent<Ostra::Fleetline::Damageable>();
        ASSERT_NE(hull, nullptr) << target->name();
        hull->Damage(hull->CurrentHealth(), target->transform()->position(),
                     Ostra::Fleetline::DamageSourceType::EnergyProjectile, nullptr);
        EXPECT_FALSE(target->activeSelf()) << target->name();
    }
}

// True once the win menu opened; false if it has not within the time.
inline bool WinByDamage(World& world, MissionController& mission, double seconds) {
    for (double played = 0; played < seconds; played += 0.5) {
        world.Advance(0.5);
        if (mission._wavesOver) return true;
        PlayerTracker::Instance()->transform()->SetPosition(mission._centerPosition->transform()->position());
        ShootDown(mission._enemyShipsCurrent);
        ShootDown(mission._enemyBattleshipsCurrent);
        ShootDown(mission._enemyAssetsCurrent);
    }
    return false;
}
