// The review prompt: launches counted once per process, first offered on the third launch, never
// without consent, once per day of the month.
#include "game/services/AskForReviewUI.h"

#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/services/LocalDate.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

// A prompt enabled in the scene, given the time to open by itself; true when it did.
bool PromptOpens(World& world) {
    engine::GameObject* canvas = world.Create("Review");
    engine::GameObject* window = world.Create("Window", canvas->transform());
    // The canvas stays off until the window is assigned, because enabling the prompt already acts
    // on the window. The window is a child, but activeSelf reads its own flag, so the canvas being
    // off does not affect the checks.
    canvas->SetActive(false);
    auto* prompt = canvas->AddComponent<AskForReviewUI>();
    prompt->_window = window;
    canvas->SetActive(true);
    EXPECT_FALSE(window->activeSelf()) << "closed whenever it is enabled";
    // The prompt opens after a delay, which simulated time covers here; 0.62 seconds is enough for
    // it to pass.
    world.Advance(0.62);
    return window->activeSelf();
}

// The counter starts at -1 on a fresh save and gains one per launch, so the three launches leave
// it at 0, 1 and 2, and the prompt opens at 2.
TEST(AskForReviewUI, TheLaunchIsCountedOncePerProcessAndThePromptFirstOpensOnTheThird) {
    World world;
    PrivacyPolicy::SetAgreedStartPolicy(1);
    LocalDate::Pin(CalendarDate{2026, 3, 5});
    EXPECT_EQ(AskForReviewUI::LaunchCounter(), -1);
    const bool opens[] = {false, false, true};
    for (int launch = 0; launch < 3; ++launch) {
        // The relaunch keeps the saved counter but starts the process-wide state over, which lets
        // the next enabling count again.
        if (launch > 0) Relaunch(world);
        // Each launch falls on another day, 5, 6 and 7, so the once-a-day rule cannot be what
        // keeps the prompt closed.
        LocalDate::Pin(CalendarDate{2026, 3, 5 + launch});
        EXPECT_EQ(PromptOpens(world), opens[launch]) << "launch " << launch + 1;
        EXPECT_EQ(AskForReviewUI::LaunchCounter(), launch);
        // A second prompt in the same process. Its result is ignored, as only the counter matters
        // here.
        PromptOpens(world);
        EXPECT_EQ(AskForReviewUI::LaunchCounter(), launch) << "enabled again, the same launch";
    }
    // The window opened on the third launch, on day 5 + 2 = 7, and that day was saved.
    EXPECT_EQ(engine::Prefs::GetInt("DAY_SHOWN_REVIEW", 0), 7);
}

TEST(AskForReviewUI, WithoutAcceptedConsentThePromptNeverOpens) {
    World world;
    // Well past the third launch, so only the missing consent can keep the window closed.
    AskForReviewUI::SetLaunchCounter(5);
    LocalDate::Pin(CalendarDate{2026, 3, 5});
    EXPECT_FALSE(PromptOpens(world));
    PrivacyPolicy::SetAgreedStartPolicy(1);
    // Opening on the same day shows that the refused attempt did not record the day as used.
    EXPECT_TRUE(PromptOpens(world));
}

// Only the day of the month is kept.
TEST(AskForReviewUI, ShownOnTheFifthItStaysAwayOnTheFifthOfTheNextMonthButNotTheSixth) {
    struct Case {
        CalendarDate today;
        bool opens;
    };
    // With 5 saved as the last day shown, 5 March and 5 April look the same and both stay closed,
    // while 6 April differs and opens.
    const Case cases[] = {{{2026, 3, 5}, false}, {{2026, 4, 5}, false}, {{2026, 4, 6}, true}};
    for (const Case& c : cases) {
        World world;
        PrivacyPolicy::SetAgreedStartPolicy(1);
        // Past the launch threshold, so the day alone decides.
        AskForReviewUI::SetLaunchCounter(4);
        AskForReviewUI::SetDayShownReview(5);
        LocalDate::Pin(c.today);
        EXPECT_EQ(PromptOpens(world), c.opens) << c.today.month << "/" << c.today.day;
    }
}

TEST(AskForReviewUI, TheRateButtonOpensTheGamesStorePageAndCloses) {
    World world;
    OpenedPages opened;
    engine::GameObject* window = world.Create("Window");
    auto* prompt = world.Create("Review")->AddComponent<AskForReviewUI>();
    prompt->_window = window;
    // Opened directly, so the launch count, the consent and the delay play no part and need no
    // setting up.
    prompt->OpenWindow();
    prompt->OnButtonDoReview();
    EXPECT_FALSE(window->activeSelf());
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], "https://play.google.com/store/apps/details?id=" + std::string(engine::Platform::identifier()));
}

// The main menu carries the prompt: a player who comes back for the third time is asked there.
TEST(AskForReviewUI, TheMainMenuAsksOnTheThirdLaunchAndItsButtonsCloseTheWindow) {
    World world;
    OpenedPages opened;
    PrivacyPolicy::SetAgreedStartPolicy(1);
    // The first menu raises this to 2, the value at which the prompt opens. The second menu
    // belongs to the same process and leaves it there.
    AskForReviewUI::SetLaunchCounter(1);
    LocalDate::Pin(CalendarDate{2026, 3, 5});
    for (const char* button : {"Later", "Rate"}) {
        SCOPED_TRACE(button);
        // The first pass saves day 5, which would keep the second menu's prompt closed, so the
        // saved day is cleared each time.
        AskForReviewUI::SetDayShownReview(0);
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainMenu"));
        world.Frames(1);
        engine::Transform* prompt = engine::SceneManager::ActiveScene()->Find("ReviewPrompt")->transform();
        engine::GameObject* window = prompt->Find("Window")->gameObject();
        EXPECT_FALSE(window->activeSelf());
        world.Advance(0.62);
        ASSERT_TRUE(window->activeSelf()) << "opened by itself on the third launch";
        auto* press = window->transform()->Find(button)->gameObject()->GetComponent<engine::Button>();
        ASSERT_TRUE(engine::UI::Click(*press));
        EXPECT_FALSE(window->activeSelf());
        engine::SceneManager::Reset();
    }
    EXPECT_EQ(AskForReviewUI::LaunchCounter(), 2) << "one launch, however many menus";
    EXPECT_EQ(opened.urls.size(), 1u) << "only the rate button opens the store";
}

}  // namespace
