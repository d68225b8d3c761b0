#pragma once
// Scales its object uniformly by a random factor in [_minScale, _maxScale] when it starts.
#include "engine/core/Component.h"

class SetRandomScale : public engine::Component {
public:
    void Start() override;

    float _minScale = 1;
    float _maxScale = 1;
};
