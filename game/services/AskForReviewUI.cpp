/*
 * Counts launches, decides whether the review prompt may appear, and opens or closes its window.
 * OnEnable drives it: it counts the launch, hides the window and, if CanShowAskForReview agrees,
 * schedules OpenWindow. The counter and the day last shown are kept in Prefs and outlast the
 * process, while didLogLaunch holds only until a reset.
 */
#include "game/services/AskForReviewUI.h"

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reset.h"
#include "engine/core/Services.h"
#include "engine/store/Prefs.h"
#include "game/services/LocalDate.h"
#include "game/services/PrivacyPolicy.h"
#include "game/services/ServiceSettings.h"

ENGINE_COMPONENT(AskForReviewUI, engine::Component) {
    t.Field("_window", &AskForReviewUI::_window);
    t.Method("OpenWindow", &AskForReviewUI::OpenWindow);
    t.Method("CloseWindow", &AskForReviewUI::CloseWindow);
    t.Method("OnButtonDoReview", &AskForReviewUI::OnButtonDoReview);
}

bool AskForReviewUI::didLogLaunch = false;

namespace {

constexpr int kFirstLaunchToAsk = 2;  // the counter's value on the third launch

void ForgetLaunch() { AskForReviewUI::didLogLaunch = false; }

}  // namespace

ENGINE_RESET_HOOK(engine::ResetStage::Systems, &ForgetLaunch);

AskForReviewUI* AskForReviewUI::Instance() { return engine::ActiveInstance<AskForReviewUI>(); }

int AskForReviewUI::DayShownReview() { return engine::Prefs::GetInt(kDayShownReviewKey, 0); }
void AskForReviewUI::SetDayShownReview(int value) { engine::Prefs::SetInt(kDayShownReviewKey, value); }
int AskForReviewUI::LaunchCounter() { return engine::Prefs::GetInt(kLaunchCounterKey, -1); }
void AskForReviewUI::SetLaunchCounter(int value) { engine::Prefs::SetInt(kLaunchCounterKey, value); }

void AskForReviewUI::OnEnable() {
    engine::RegisterInstance(this);
    if (!didLogLaunch) {
        // The counter starts at -1, so the first launch stores 0 and the third stores 2, the first
        // value that may ask.
        SetLaunchCounter(LaunchCounter() + 1);
        didLogLaunch = true;
    }
    engine::Log::Info("AskForReview launch counter " + std::to_string(LaunchCounter()) + ", today " +
                      std::to_string(LocalDate::Today().day) + ", shown on day " + std::to_string(DayShownReview()));
    CloseWindow();
    // The delay is 0.3 s plus a random part: a random value of 0.5 gives 0.45 s. The conditions
    // are tested now, not again when the window opens.
    if (CanShowAskForReview()) Invoke("OpenWindow", kMinOpenDelay + kOpenDelaySpread * engine::Random::Value());
}

void AskForReviewUI::OnDestroy() { engine::UnregisterInstance(this); }

bool AskForReviewUI::CanShowAskForReview() const {
    // The stored 0 of a new install matches no day of the month, so this check passes until the
    // prompt has been opened once.
    if (LocalDate::Today().day == DayShownReview()) return false;
    if (PrivacyPolicy::AgreedStartPolicy() != 1) return false;
    return LaunchCounter() >= kFirstLaunchToAsk;
}

void AskForReviewUI::OpenWindow() {
    // Recorded on opening, not on a click, so a prompt the player closes also counts as shown for
    // the day.
    SetDayShownReview(LocalDate::Today().day);
    if (_window) _window->SetActive(true);
}

void AskForReviewUI::CloseWindow() {
    if (_window) _window->SetActive(false);
}

void AskForReviewUI::OnButtonDoReview() {
    if (const ServiceSettings* settings = ServiceSettings::Shipped())
        engine::Platform::OpenURL(settings->storePageUrl + engine::Platform::identifier());
    CloseWindow();
}
