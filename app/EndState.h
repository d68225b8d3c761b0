#pragma once
// What a run ends in, the line a replay and its recording are compared by: the fixed steps run,
// the saved level, and every ship destroyed, in order, with the fixed step it went in.
//
// Watches the frame loop from when it is added until it is removed: it counts fixed steps, and
// late in each frame (before the objects destroyed that frame go) it notes each vehicle of a live
// scene that is destroyed now and was not at the last look. Ships listed in the same frame keep
// the scenes' order of objects.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"

namespace Ostra::Fleetline {
class Vehicle;
}

class EndState : public engine::Subsystem {
public:
    void FixedStep() override { ++steps_; }
    void Render() override;

    long long steps() const { return steps_; }
    // "Replay end: step 1500, level 3, destroyed: 412 SpacefighterEnemy0, 977 Battleship"; "none"
    // when nothing was destroyed.
    std::string Summary() const;

private:
    struct Loss {
        long long step;
        std::string name;
    };
    long long steps_ = 0;
    std::vector<Loss> losses_;
    // Looked up, never walked: its order is the hash table's. Rebuilt at each look, so a vehicle that
    // is gone leaves no entry behind for another at the same address.
    std::unordered_map<const Ostra::Fleetline::Vehicle*, bool> wasDestroyed_;
};
