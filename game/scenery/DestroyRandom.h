#pragma once
// Removes its object when it starts, half the time: when a random value in [0, 1] is above 0.5.
#include "engine/core/Component.h"

class DestroyRandom : public engine::Component {
public:
    void Start() override;
};
