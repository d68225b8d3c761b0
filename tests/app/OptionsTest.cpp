// The command line refuses what cannot be meant, in words a player reads.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// One row of the table: the arguments as typed, without a program name, and the exact message
// expected.
struct OptionCase {
    std::vector<std::string> args;
    const char* error;  // empty when accepted
};

// Runs one command line through the real option descriptions and returns the refusal's message.
// The arguments come by value because they are reversed in place; the options come by reference so
// that a test can look at the values afterwards.
std::string ParseError(std::vector<std::string> args, Options& options) {
    // Built anew for each call, so nothing parsed for one case carries over into the next.
    CLI::App cli{"test"};
    // Has to come before parse, which knows only the flags registered by then.
    DescribeOptions(cli, options);
    // CLI11 takes a vector of arguments last first.
    std::reverse(args.begin(), args.end());
    // CLI11 reports a refusal by throwing, and ParseError is the base of what it throws while
    // parsing, so bad values and excluded pairs both end up here.
    try {
        cli.parse(args);
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
    // Empty means accepted, the same sign that OptionCase uses, so the two compare directly.
    return {};
}

// Holds no state and only ties the table's row type to the test. The plain tests below share just
// the name: they run as CommandLine, the rows as Table/CommandLine.
class CommandLine : public ::testing::TestWithParam<OptionCase> {};

}  // namespace

TEST_P(CommandLine, RefusesWhatCannotBeMeantInWords) {
    Options options;
    // The whole text is compared, so any rewording of a message has to be made here too. The first
    // argument labels a failure, which means each row needs at least one.
    EXPECT_EQ(ParseError(GetParam().args, options), GetParam().error) << GetParam().args.front();
}

// Rows sit on the edges of each range: width 63 is one below the lowest, and seed -1 must be
// refused and not wrap round to 4294967295. 1e999 is beyond a double, while nan and inf are
// spellings that number parsers commonly accept. In the exclusion rows the flag typed first is
// named last in the message.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        OptionCase{{"--headless", "--seconds", "5"}, ""}, OptionCase{{"--seconds", "0"}, ""}, OptionCase{{"--seconds", "2.5"}, ""},
        OptionCase{{"--seconds", "nan"}, "--seconds: must be a number of seconds, 0 or more, not \"nan\""},
        OptionCase{{"--seconds", "inf"}, "--seconds: must be a number of seconds, 0 or more, not \"inf\""},
        OptionCase{{"--seconds", "-inf"}, "--seconds: must be a number of seconds, 0 or more, not \"-inf\""},
        OptionCase{{"--seconds", "-5"}, "--seconds: must be a number of seconds, 0 or more, not \"-5\""},
        OptionCase{{"--seconds", "1e999"}, "--seconds: must be a number of seconds, 0 or more, not \"1e999\""},
        OptionCase{{"--seconds", "5s"}, "--seconds: must be a number of seconds, 0 or more, not \"5s\""},
        OptionCase{{"--level", "1"}, ""}, OptionCase{{"--level", "0"}, "--level: must be a whole number 1 or more, not \"0\""},
        OptionCase{{"--level", "2.5"}, "--level: must be a whole number 1 or more, not \"2.5\""},
        OptionCase{{"--frames", "0"}, "--frames: must be a whole number 1 or more, not \"0\""},
        OptionCase{{"--width", "63"}, "--width: must be a whole number from 64 to 16384, not \"63\""},
        OptionCase{{"--height", "99999"}, "--height: must be a whole number from 64 to 16384, not \"99999\""},
        OptionCase{{"--seed", "-1"}, "--seed: must be a whole number from 0 to 4294967295, not \"-1\""},
        OptionCase{{"--print-missions", "0"}, "--print-missions: must be a whole number from 1 to 100000, not \"0\""},
        OptionCase{{"--autopilot", "--missions", "20"}, ""},
        OptionCase{{"--missions", "0"}, "--missions: must be a whole number from 1 to 100000, not \"0\""},
        OptionCase{{"--missions", "-3"}, "--missions: must be a whole number from 1 to 100000, not \"-3\""},
        OptionCase{{"--missions", "2.5"}, "--missions: must be a whole number from 1 to 100000, not \"2.5\""},
        OptionCase{{"--screenshot", ""}, "--screenshot: must not be empty"},
        OptionCase{{"--scene", ""}, "--scene: must not be empty"},
        OptionCase{{"--save-dir", ""}, "--save-dir: must not be empty"},
        OptionCase{{"--content", ""}, "--content: must not be empty"},
        OptionCase{{"--record", "run.replay", "--seed", "3", "--level", "2"}, ""},
        OptionCase{{"--record", ""}, "--record: must not be empty"},
        OptionCase{{"--replay", "run.replay", "--headless"}, ""},
        // A replay brings its own seed, level, scene, length and autopilot; a series of missions is
        // not one run to replay.
        OptionCase{{"--replay", "run.replay", "--seed", "1"}, "--seed excludes --replay"},
        OptionCase{{"--replay", "run.replay", "--level", "2"}, "--level excludes --replay"},
        OptionCase{{"--replay", "run.replay", "--seconds", "5"}, "--seconds excludes --replay"},
        OptionCase{{"--replay", "run.replay", "--controls", "Mobile"}, "--controls excludes --replay"},
        OptionCase{{"--replay", "a", "--record", "b"}, "--record excludes --replay"},
        OptionCase{{"--record", "run.replay", "--autopilot"}, ""},
        OptionCase{{"--record", "run.replay", "--autopilot", "--missions", "2"}, "--missions excludes --record"},
        OptionCase{{"--replay", "run.replay", "--autopilot"}, "--autopilot excludes --replay"}));

TEST(CommandLine, AScreenshotWithoutFramesRunsTheDefaultCount) {
    Options options;
    // An assert, since the values of a refused line would mean nothing. The path is only parsed
    // here; no picture is written.
    ASSERT_EQ(ParseError({"--screenshot", "/tmp/x.png"}, options), "");
    // 0 means not given: the table shows that --frames 0 is refused, so a player cannot ask for
    // it.
    EXPECT_EQ(options.frames, 0);
    EXPECT_GT(kScreenshotFrames, 1);
}

TEST(CommandLine, TheAutopilotAndASeriesOfMissionsAreOffUnlessAsked) {
    Options plain;
    ASSERT_EQ(ParseError({"--headless"}, plain), "");
    EXPECT_FALSE(plain.autopilot);
    // Here too 0 can only mean that no series was asked for, as --missions starts at 1.
    EXPECT_EQ(plain.missions, 0);
    // A second struct, so values left by the first parse cannot pass for defaults or results.
    Options series;
    ASSERT_EQ(ParseError({"--autopilot", "--missions", "7"}, series), "");
    EXPECT_TRUE(series.autopilot);
    EXPECT_EQ(series.missions, 7);
}
