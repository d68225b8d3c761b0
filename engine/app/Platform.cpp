/*
 * Opens web addresses in the user's browser and forwards identifier and quit requests to
 * Application. OpenURL first checks the address, then passes an argument list either to a launcher
 * that was set or to Spawn. Spawn starts the program without waiting and gives its process id to
 * the reaper, which joins the frame loop until its children have been collected. Launcher and
 * reaper live in one function-local static.
 */
#include "engine/app/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <csignal>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

// POSIX leaves it to the program to declare this variable; Spawn passes it on so the child
// inherits the environment.
extern char** environ;

namespace engine {
namespace {

constexpr size_t kMaxUrlLength = 8192;

// Openers that have not exited yet; they are collected at the end of later frames.
class ChildReaper : public Subsystem {
public:
    void Watch(pid_t pid) {
        children_.push_back(pid);
        Runtime::AddSubsystem(this);
    }
    void EndFrame() override {
        // WNOHANG keeps the frame from blocking. waitpid returns 0 while the child still runs; its
        // id means it was collected and -1 that there is nothing to wait for, so both drop the
        // entry.
        std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
        // With nothing left to watch the reaper leaves the frame loop, and the next Watch adds it
        // again.
        if (children_.empty()) Runtime::RemoveSubsystem(this);
    }

private:
    std::vector<pid_t> children_;
};

struct PlatformState {
    Platform::Launcher launcher;
    ChildReaper reaper;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

// No shell ever sees the address: it is one argument of the program started.
bool Spawn(const std::vector<std::string>& args) {
    // These pointers borrow the strings in args, which must stay unchanged until the spawn call
    // returns. The list ends with a null pointer, as the exec family requires.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    // A child inherits the caller's blocked signals, so it is given an empty mask to keep signals
    // such as SIGTERM deliverable.
    posix_spawnattr_setsigmask(&attr, &none);
    // Its own process group, so a Ctrl+C meant for the game leaves the browser alone.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    // Searches PATH for the program, and reports failure through its return value rather than
    // errno.
    const int error = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (error != 0) return false;
    State().reaper.Watch(pid);
    return true;
}

// Only text is lowered, so prefix has to be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return p == std::tolower(static_cast<unsigned char>(t));
    });
}

// Excludes space, control characters and DEL. Bytes of 0x80 and up fail whether char is signed
// (negative) or unsigned (too large).
bool Visible(char c) { return c > 0x20 && c < 0x7f; }

std::string_view AfterScheme(std::string_view url) {
    if (StartsWithIgnoringCase(url, "https://")) return url.substr(8);
    if (StartsWithIgnoringCase(url, "http://")) return url.substr(7);
    return {};
}

// Narrows "user@host:80/x" to "user@host:80", then "host:80", then "host". The user part goes
// first because it may hold a colon of its own. For ":80/" nothing is left, so there is no host.
bool HasHost(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const size_t colon = authority.rfind(':');
    const std::string_view host = colon == std::string_view::npos ? authority : authority.substr(0, colon);
    return !host.empty();
}

// The address as the log shows it: nothing in it can start a new line.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    std::replace_if(out.begin(), out.end(), [](char c) { return !Visible(c) && c != ' '; }, '?');
    return out;
}

}  // namespace

bool Platform::IsWebAddress(std::string_view url) {
    if (url.size() > kMaxUrlLength || !std::all_of(url.begin(), url.end(), Visible)) return false;
    const std::string_view rest = AfterScheme(url);
    return !rest.empty() && HasHost(rest);
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open \"" + Printable(url) + "\": only http and https addresses open");
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", std::string(url)};
    const auto& launcher = State().launcher;
    // A launcher that was set replaces Spawn entirely, so no process reaches the reaper.
    if (launcher ? launcher(argv) : Spawn(argv)) return true;
    Log::Error("Could not start xdg-open for \"" + Printable(url) + "\"");
    return false;
}

const char* Platform::identifier() { return Application::identifier(); }

void Platform::Quit() { Application::Quit(); }

void Platform::SetLauncher(Launcher launcher) { State().launcher = std::move(launcher); }

}  // namespace engine
