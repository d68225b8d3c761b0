/*
 * Writes event names to the info log; Init sets a static flag so that its later calls return
 * early.
 */
#include "game/core/AnalyticsIntegration.h"

#include <string>

#include "engine/core/Log.h"

bool AnalyticsIntegration::_inited = false;

void AnalyticsIntegration::LogEvent(std::string_view eventName) {
    engine::Log::Info("LOG EVENT: " + std::string(eventName));
}

void AnalyticsIntegration::Init() {
    if (_inited) return;
    LogEvent("Started App");
    _inited = true;
}
