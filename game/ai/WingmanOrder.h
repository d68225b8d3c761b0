#pragma once
// What the player can tell the wingmen. BreakAndAttack is the standing order of a fresh mission:
// each wingman picks its own fights with its radar.
enum class WingmanOrder : int { BreakAndAttack = 0, AttackMyTarget = 1, CoverMe = 2, FormOnMe = 3 };
