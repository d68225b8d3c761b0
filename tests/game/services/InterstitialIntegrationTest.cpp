// The interstitial rules: one account drawn per process, no service above level 90, every second
// request shown, no ads before June 2020, and the house ad the player closes.
#include "game/services/InterstitialIntegration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/core/GameModel.h"
#include "game/services/AdMediation.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/HouseAdService.h"
#include "game/services/LocalDate.h"
#include "game/services/ServiceSettings.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

// Counts what the integration asks of the service.
class RecordingAds : public AdService {
public:
    void SetMetaData(std::string_view, std::string_view) override {}
    void Init(std::string_view) override { ++inits; }
    void SetConsent(bool) override {}
    void LoadInterstitial() override { ++loads; }
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitial() override { ++shows; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    // Cleared by a test to imitate a service that has no ad loaded.
    bool ready = true;
    // The values received, in order, so a test can check both their number and their sequence.
    std::vector<bool> pauses;
    int inits = 0, loads = 0, shows = 0;
};

// Counts the captured log lines that equal the whole text; a line that merely contains it is not
// counted.
int Count(const std::string& text) {
    const auto lines = engine::Log::CapturedTexts();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// A world in which consent is given, the date is late enough and a recording service is installed
// before the component starts, so that a test changes only the rule it is about.
struct AdWorld {
    AdWorld() {
        PrivacyPolicy::SetAgreedStartPolicy(1);
        LocalDate::Pin(CalendarDate{2026, 12, 25});
        auto owned = std::make_unique<RecordingAds>();
        // Taken before ownership moves to the mediation. The pointer is usable only as long as
        // that service stays installed.
        ads = owned.get();
        AdMediation::Install(std::move(owned));
    }
    void StartComponent() {
        world.Create("Ads")->AddComponent<InterstitialIntegration>();
        world.Frames(1);
    }
    // As a member, the world is built before the constructor's body runs, so consent, date and
    // service are set in a world that already exists.
    World world;
    RecordingAds* ads = nullptr;
};

// The counter goes from 0 to 1 on a skipped request and back to 0 on one that passes. Five
// requests therefore give skip, show, skip, show, skip: three log lines and two shows, with the
// counter left at 1.
TEST(InterstitialIntegration, TheFirstRequestAfterALaunchIsSkippedThenEverySecondShows) {
    AdWorld w;
    w.StartComponent();
    const bool shown[] = {false, true, false, true, false};
    for (int request = 0; request < 5; ++request) {
        const int before = w.ads->shows;
        InterstitialIntegration::ShowInterstial();
        EXPECT_EQ(w.ads->shows - before, shown[request] ? 1 : 0) << "request " << request + 1;
        // The flag must also fall back to false on the skipped request that follows a shown ad.
        EXPECT_EQ(InterstitialIntegration::ShowingInterstitial, shown[request]);
    }
    EXPECT_EQ(Count("ADS Don't display Interstitial"), 3);

    // No ad ready: the request still passes the counter, which starts over, and asks for a load.
    w.ads->ready = false;
    // The sixth request passes because the fifth left the counter at 1. It finds no ad, so the
    // total stays at the two shows from before.
    const int loads = w.ads->loads;
    InterstitialIntegration::ShowInterstial();
    EXPECT_EQ(w.ads->loads, loads + 1);
    EXPECT_EQ(InterstitialIntegration::adCounter(), 0);
    EXPECT_TRUE(w.world.Logged("ADS IsInterstitialReady = False"));
    EXPECT_EQ(w.ads->shows, 2);
}

TEST(InterstitialIntegration, NoAdShowsBeforeJune2020) {
    struct Case {
        CalendarDate date;
        bool reached;
    };
    // The results do not simply follow the calendar: 1 June 2019 counts as reached, 20 May 2020
    // does not, and 1 January 2021 does again.
    const Case cases[] = {{{2019, 3, 10}, false}, {{2019, 5, 31}, false}, {{2019, 6, 1}, true},
                          {{2020, 5, 20}, false}, {{2020, 12, 1}, true},  {{2021, 1, 1}, true}};
    for (const Case& c : cases) {
        AdWorld w;
        // Replaces the December date pinned by AdWorld, before the component starts.
        LocalDate::Pin(c.date);
        EXPECT_EQ(InterstitialIntegration::AdDateReached(), c.reached) << c.date.year << "-" << c.date.month;
        w.StartComponent();
        // Two requests, since the first would be skipped on any date. Once the date is reached the
        // counter runs 0, 1, 0; before it the counter stays at 0, so both paths end on the same
        // value.
        InterstitialIntegration::ShowInterstial();
        InterstitialIntegration::ShowInterstial();
        EXPECT_EQ(w.ads->shows, c.reached ? 1 : 0) << c.date.year << "-" << c.date.month;
        EXPECT_EQ(InterstitialIntegration::adCounter(), 0) << "a request before the date does not count either";
    }
}

TEST(InterstitialIntegration, AboveLevel90TheServiceNeverStartsButRequestsStillCount) {
    AdWorld w;
    // The first level above the limit. Two components are then started, to show that a later one
    // does not start the service either.
    GameModel::SetLevel(91);
    w.StartComponent();
    w.StartComponent();
    EXPECT_FALSE(InterstitialIntegration::inited());
    EXPECT_EQ(w.ads->inits, 0);
    EXPECT_EQ(w.ads->loads, 0);
    InterstitialIntegration::ShowInterstial();
    EXPECT_EQ(InterstitialIntegration::adCounter(), 1);
}

TEST(InterstitialIntegration, OneAccountIsDrawnPerProcess) {
    struct Case {
        float draw;
        const char* account;
        const char* key;
    };
    const ServiceSettings* settings = ServiceSettings::Shipped();
    ASSERT_NE(settings, nullptr);
    // The border lies just above 0.3: a draw of 0.31 gives account A, while 0.3 itself still gives
    // B.
    const Case cases[] = {{0.31f, InterstitialIntegration::kAccountA, settings->accountAKey.c_str()},
                          {0.3f, InterstitialIntegration::kAccountB, settings->accountBKey.c_str()},
                          {0.0f, InterstitialIntegration::kAccountB, settings->accountBKey.c_str()}};
    for (const Case& c : cases) {
        AdWorld w;
        // One value is enough because the account is drawn once per process. It must be scripted
        // before the component starts.
        engine::Random::ScriptValues({c.draw});
        w.StartComponent();
        EXPECT_EQ(InterstitialIntegration::NAME, c.account);
        EXPECT_EQ(InterstitialIntegration::appKey(), c.key);
        EXPECT_TRUE(w.world.Logged(std::string("ADS inited ") + c.account));
        // The first start initialises and loads, the second only loads, which makes one
        // initialisation, two loads and two log lines.
        w.StartComponent();
        EXPECT_EQ(w.ads->inits, 1) << "a second component only asks for a load";
        EXPECT_EQ(w.ads->loads, 2);
        EXPECT_EQ(Count("ADS ReturnedFromGame = False"), 2);
    }
    for (const std::string& key : {settings->accountAKey, settings->accountBKey})
        EXPECT_TRUE(key.size() == 9 && key.find_first_not_of("0123456789abcdef") == std::string::npos) << key;
}

TEST(InterstitialIntegration, TheHouseAdShowsOverTheGameUntilThePlayerClosesIt) {
    // A plain World instead of AdWorld, so the house ad service stays in place and the cast below
    // is valid.
    World world;
    PrivacyPolicy::SetAgreedStartPolicy(1);
    LocalDate::Pin(CalendarDate{2026, 12, 25});
    // The component uses this up when it starts: it makes a request of its own and clears the
    // flag. That request is the skipped first one, so the next one, made by the test, shows the
    // ad.
    InterstitialIntegration::AllowShowInterstitial = true;
    world.Create("Ads")->AddComponent<InterstitialIntegration>();
    world.Frames(1);
    EXPECT_FALSE(InterstitialIntegration::AllowShowInterstitial);
    EXPECT_TRUE(world.Logged("ADS ReturnedFromGame = True"));
    EXPECT_EQ(HouseAdScreen::Instance(), nullptr) << "the launch's first request is skipped";

    InterstitialIntegration::ShowInterstial();
    const auto& house = static_cast<HouseAdService&>(AdMediation::Service());
    EXPECT_TRUE(house.testSuite());
    EXPECT_EQ(house.shown(), 1);
    HouseAdScreen* screen = HouseAdScreen::Instance();
    ASSERT_NE(screen, nullptr);
    // One frame runs before the click and one after it, so the screen is up when it is pressed and
    // gone when the instance is checked.
    world.Frames(1);
    ASSERT_TRUE(engine::UI::Click(*screen->closeButton()));
    world.Frames(1);
    EXPECT_EQ(HouseAdScreen::Instance(), nullptr);
    EXPECT_FALSE(house.IsInterstitialReady()) << "shown once; the next needs a load";
}

TEST(InterstitialIntegration, TheServiceFollowsTheAppsPauseWhileTheComponentIsOn) {
    AdWorld w;
    w.StartComponent();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(w.ads->pauses, (std::vector<bool>{true, false}));
    // After this the third pause call must leave the list at its two earlier entries.
    w.world.scene().FindAll("Ads").front()->SetActive(false);
    engine::Application::SetPaused(true);
    EXPECT_EQ(w.ads->pauses.size(), 2u) << "an object switched off hears nothing";
}

}  // namespace
