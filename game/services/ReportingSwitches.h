#pragma once
// The platform's analytics and performance-reporting switches, as the consent gate last set them.
// A process starts with everything off and user tracking limited: nothing is reported before the
// player has been asked.
struct ReportingSwitches {
    bool analyticsInitializeOnStartup = false;
    bool analyticsEnabled = false;
    bool performanceReportingEnabled = false;
    bool limitUserTracking = true;
    bool deviceStatsEnabled = false;

    static ReportingSwitches& Current();
};
