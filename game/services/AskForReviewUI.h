#pragma once
// The store-review prompt. Each process counts its launch once, when the first prompt is enabled.
// An enabled prompt closes, and opens by itself after 0.3 to 0.6 s when it may: on a day of the
// month other than the one it was last shown on, with the start notice accepted, from the third
// launch on. Its button opens the game's page in the store.
//
// Only the day of the month is kept, so a prompt shown on the 5th stays away on the 5th of the
// following months until it has been shown on another day.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class AskForReviewUI : public engine::Component {
public:
    static AskForReviewUI* Instance();

    // The day of the month the prompt was last opened; 0 before it ever was.
    static int DayShownReview();
    static void SetDayShownReview(int value);
    // Launches counted so far, minus one: -1 on a fresh install.
    static int LaunchCounter();
    static void SetLaunchCounter(int value);

    static constexpr const char* kDayShownReviewKey = "DAY_SHOWN_REVIEW";
    static constexpr const char* kLaunchCounterKey = "LAUNCH_COUNTER";
    static constexpr float kMinOpenDelay = 0.3f;
    static constexpr float kOpenDelaySpread = 0.3f;

    // This process has counted its launch; a fresh process has not.
    static bool didLogLaunch;

    void OpenWindow();
    void CloseWindow();
    bool CanShowAskForReview() const;
    void OnButtonDoReview();

    void OnEnable() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> _window;
};
