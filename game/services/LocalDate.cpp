/*
 * Gives the device's local date unless a pinned one stands in for it; the engine's reset clears
 * the pin.
 */
#include "game/services/LocalDate.h"

#include <ctime>

#include "engine/core/Reset.h"

namespace {

std::optional<CalendarDate>& Pinned() {
    static std::optional<CalendarDate> pinned;
    return pinned;
}

void Unpin() { Pinned().reset(); }

}  // namespace

CalendarDate LocalDate::Today() {
    if (Pinned()) return *Pinned();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion gives the default date, 1 January 1970.
    if (!localtime_r(&now, &local)) return {};
    // tm counts years from 1900 and months from 0: 120 and 5 become June 2020.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void LocalDate::Pin(std::optional<CalendarDate> date) { Pinned() = date; }

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &Unpin);
