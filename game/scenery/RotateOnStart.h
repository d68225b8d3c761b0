#pragma once
// Turns its object by random whole degrees about its own x, y and z axes when it starts.
#include "engine/core/Component.h"

class RotateOnStart : public engine::Component {
public:
    void Start() override;
};
