/*
 * Holds the one ad service in a slot filled on first use. The reset hook empties it, so a
 * reference from Service() lasts only until the next Install or reset.
 */
#include "game/services/AdMediation.h"

#include "engine/core/Reset.h"
#include "game/services/HouseAdService.h"

namespace {

std::unique_ptr<AdService>& Slot() {
    static std::unique_ptr<AdService> service;
    return service;
}

void Drop() { Slot().reset(); }

}  // namespace

AdService& AdMediation::Service() {
    if (!Slot()) Slot() = std::make_unique<HouseAdService>();
    return *Slot();
}

void AdMediation::Install(std::unique_ptr<AdService> service) { Slot() = std::move(service); }

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &Drop);
