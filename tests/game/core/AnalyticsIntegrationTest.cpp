#include "game/core/AnalyticsIntegration.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/game/core/GameCoreFixture.h"

namespace {

using game_core_test::GameCoreTest;

class AnalyticsIntegrationTest : public GameCoreTest {};

TEST_F(AnalyticsIntegrationTest, AnEventIsOneInfoLineWithTheNameVerbatim) {
    const std::string names[] = {"Completed Alpha", "OPEN URL https://example.com/?a=1&b=2", "", " spaced "};
    for (const std::string& name : names) {
        engine::Log::StartCapture();
        AnalyticsIntegration::LogEvent(name);
        EXPECT_EQ(engine::Log::Captured(),
                  (std::vector<engine::LogLine>{{engine::LogLevel::Info, "LOG EVENT: " + name}}));
    }
}

// Init remembers for the whole process, so it is watched in a process of its own: the threadsafe
// style starts the test binary afresh instead of forking this one, whose Init may already have run.
TEST_F(AnalyticsIntegrationTest, InitReportsTheStartOncePerProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Log::StartCapture();
            AnalyticsIntegration::Init();
            AnalyticsIntegration::Init();
            const bool once = engine::Log::CapturedTexts() == std::vector<std::string>{"LOG EVENT: Started App"};
            std::_Exit(once ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
