#pragma once
// The game's analytics event sink. Events go to the log only.
#include <string_view>

class AnalyticsIntegration {
public:
    static void LogEvent(std::string_view eventName);
    // Reports the app start, once per process.
    static void Init();

private:
    static bool _inited;
};
