/*
 * Declares the command line to CLI11 and ties each option to a field of Options, so parsing writes
 * into that struct and an option left out keeps its default. The helpers build checks that see an
 * option's text before it is converted; an empty string from a check means accepted, any other is
 * the error message. The struct is held by reference and must still exist when the command line is
 * parsed.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// CLI11's own range checks print their double limits in full (309 digits for "no upper bound") and
// take "nan" and "inf": these say the bounds in words and refuse anything that is not a finite number.
CLI::Validator Number(double low, double high, const std::string& bounds) {
    // The lambda copies the bounds and their wording, since the validator is used long after this
    // call has returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            // strtod reports overflow through errno but never clears it, so a stale error would
            // refuse a good number. With it cleared, 1e999 is refused for being out of range.
            errno = 0;
            const double value = std::strtod(text.c_str(), &end);
            // The first test refuses text with no number in it, the second refuses leftovers:
            // "10s" stops at the s.
            const bool parsed = end != text.c_str() && *end == '\0' && errno == 0;
            if (parsed && std::isfinite(value) && value >= low && value <= high) return {};
            return "must be " + bounds + ", not \"" + text + "\"";
        },
        "", "");
}

CLI::Validator WholeNumber(long long low, long long high, const std::string& bounds) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            errno = 0;
            // Base 10 is fixed, so "0x10" stops at the x and "1.5" at the dot, and both are
            // refused. A number too large for long long sets errno, so it cannot pass as the
            // clamped value strtoll returns.
            const long long value = std::strtoll(text.c_str(), &end, 10);
            const bool parsed = end != text.c_str() && *end == '\0' && errno == 0;
            if (parsed && value >= low && value <= high) return {};
            return "must be a whole number " + bounds + ", not \"" + text + "\"";
        },
        "", "");
}

// A controls mode by its saved name, handed on as its number.
CLI::Validator ControlsModeName() {
    // This one rewrites its text, so it has to be attached with transform; check is for validators
    // that leave the text alone.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            static const std::pair<const char*, ControlsType> modes[] = {
                {"Keyboard", ControlsType::Keyboard}, {"Joystick", ControlsType::Joystick}, {"Mobile", ControlsType::Mobile}};
            for (const auto& [name, mode] : modes) {
                // The match is exact, capitals included: "keyboard" is refused.
                if (text != name) continue;
                text = std::to_string(static_cast<int>(mode));
                return {};
            }
            return "must be Keyboard, Joystick or Mobile, not \"" + text + "\"";
        },
        "", "");
}

// For options whose empty field means "not given". RunFrames, for one, takes an empty screenshot
// path as no screenshot, so an empty value would otherwise be ignored without a word.
const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : std::string(); }, "", "");

// The same bound DecodeReplay puts on the frame count of a replay, 1099511627776 frames.
constexpr long long kMostFrames = 1LL << 40;

}  // namespace

// The order of the calls matters where excludes takes a name: CLI11 looks the option up at once
// and throws if it has not been added yet. Options named that way must therefore be declared above
// the one that names them.
void DescribeOptions(CLI::App& cli, Options& options) {
    cli.set_version_flag("--version", std::string("fleetline ") + FLEETLINE_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window, printing what happens");
    cli.add_option("--seconds", options.seconds, "Game time to run, then exit (0: until quit)")
        ->check(Number(0, HUGE_VAL, "a number of seconds, 0 or more"));
    // The upper bound is the largest value the 32-bit seed field holds, so nothing is cut off in
    // the conversion.
    cli.add_option("--seed", options.seed, "Seed for the random generator (repeatable runs)")
        ->check(WholeNumber(0, 4294967295LL, "from 0 to 4294967295"));
    cli.add_option("--save-dir", options.saveDir, "Folder of the saved progress (default: the user's data folder)")
        ->check(kNotEmpty);
    auto* windowed = cli.add_flag("--windowed", options.windowed, "Open in a window (the default)");
    cli.add_flag("--fullscreen", options.fullscreen, "Open full screen (F11 or Alt+Enter switches)")->excludes(windowed);
    cli.add_option("--width", options.width, "Window width in pixels")->check(WholeNumber(64, 16384, "from 64 to 16384"));
    cli.add_option("--height", options.height, "Window height in pixels")
        ->check(WholeNumber(64, 16384, "from 64 to 16384"));
    cli.add_option("--screenshot", options.screenshot,
                   "Save the last frame as a PNG and exit, after --frames frames (default " +
                       std::to_string(kScreenshotFrames) + ")")
        ->check(kNotEmpty);
    // Zero is refused here because the field's default of 0 already means no limit.
    cli.add_option("--frames", options.frames, "Frames to run, then exit")
        ->check(WholeNumber(1, kMostFrames, "1 or more"));
    cli.add_option("--scene", options.scene,
                   "Run this scene from the content folder's scenes/ (default: the first of scenes/build.json, "
                   "the consent screen)")
        ->check(kNotEmpty);
    cli.add_option("--content", options.content, "Content folder laid out like data/ (default: the game's own)")
        ->check(kNotEmpty)
        ->check(CLI::ExistingDirectory);
    // The upper bound is the largest int, the type of the field. Left out, the optional stays
    // empty, which keeps "not given" apart from every level.
    cli.add_option("--level", options.level, "Set the saved level (the mission number) before the game starts")
        ->check(WholeNumber(1, 2147483647, "1 or more"));
    cli.add_option("--controls", options.controls,
                   "Set the saved controls mode before the game starts: Keyboard, Joystick or Mobile (on-screen controls)")
        ->type_name("MODE")
        ->transform(ControlsModeName());
    cli.add_option("--print-missions", options.printMissions,
                   "Print this many freshly generated missions for the level, one JSON object a line, and exit")
        ->check(WholeNumber(1, 100000, "from 1 to 100000"));
    cli.add_flag("--autopilot", options.autopilot,
                 "The AI flies the player's ship: it fights what its radar picks and flies to each waypoint");
    cli.add_option("--missions", options.missions,
                   "Play this many missions in a row from the saved level, printing each result and a summary, and exit")
        ->check(WholeNumber(1, 100000, "from 1 to 100000"));
    auto* record = cli.add_option("--record", options.record,
                                  "Record this run (seed, saved state, input of every frame) into a replay file")
                       ->check(kNotEmpty)
                       ->excludes("--missions");
    // A replay's header carries its own seed, scene and autopilot flag, so options that would set
    // them again are refused. An exclusion works both ways, whichever option comes first on the
    // command line.
    cli.add_option("--replay", options.replay,
                   "Play a replay file recorded by this build, on a store in memory (or a fresh one in an empty --save-dir); prints how it ended")
        ->check(kNotEmpty)
        ->excludes(record)
        ->excludes("--seed")
        ->excludes("--level")
        ->excludes("--scene")
        ->excludes("--seconds")
        ->excludes("--frames")
        ->excludes("--controls")
        ->excludes("--autopilot")
        ->excludes("--missions");
    cli.add_flag("--describe-types", options.describeTypes,
                 "Print every component type data can name, with its fields, their types and defaults, and exit");
}
