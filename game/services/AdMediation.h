#pragma once
// The process's ad service. It is the game's own house-ad service unless another is installed; a
// fresh process (and every test) starts with a new house-ad service.
#include <memory>

#include "game/services/AdService.h"

class AdMediation {
public:
    AdMediation() = delete;

    static AdService& Service();
    // Null brings back a fresh house-ad service.
    static void Install(std::unique_ptr<AdService> service);
};
