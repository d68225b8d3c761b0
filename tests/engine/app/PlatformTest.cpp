#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "tests/support/World.h"

using engine::Platform;

namespace {

// Records what would have been started instead of starting it.
struct Launches : World {
    std::vector<std::vector<std::string>> started;
    Launches() {
        // The launcher holds a pointer to this object, so the destructor has to take it out again.
        // An empty function brings back the real one.
        Platform::SetLauncher([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
    }
    ~Launches() { Platform::SetLauncher({}); }
};

}  // namespace

TEST(Platform, OpenURLRefusesEverythingButWebAddresses) {
    // These fail for a missing or incomplete scheme, a missing host (a user or a port alone is not
    // one), a scheme other than http and https, or a character outside printable ASCII, blanks
    // included.
    const char* refused[] = {
        "",
        "http",
        "https",
        "http:",
        "http:/example.com",
        "http//example.com",
        "http://",
        "https:///path",
        "http://user@/",
        "http://:8080/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "data:text/html,<script>alert(1)</script>",
        "mailto:someone@example.com",
        "xdg-open",
        "--help",
        " https://example.com",
        "https://example.com/a page",
        "https://example.com/\nhttps://evil.example",
        "https://example.com/\ttab",
        "https://exämple.com/",
        "https://example.com/\x7f",
    };
    for (const char* url : refused) {
        Launches w;
        EXPECT_FALSE(Platform::OpenURL(url)) << url;
        EXPECT_TRUE(w.started.empty()) << url;
        const auto lines = engine::Log::CapturedTexts();
        ASSERT_EQ(lines.size(), 1u) << url;
        EXPECT_EQ(lines[0].rfind("Refused to open \"", 0), 0u) << lines[0];
        // An address holding a line break is refused, and the break must not reach the log as it
        // is.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "the log line stays one line";
    }
    Launches w;
    // Well formed, but at 9020 characters over the length allowed.
    EXPECT_FALSE(Platform::OpenURL(std::string(9000, 'a').insert(0, "https://example.com/")));
}

TEST(Platform, OpenURLHandsWebAddressesToXdgOpenAsOneArgument) {
    // The scheme may be in capitals, and a port, a user, a query or shell punctuation is no reason
    // to refuse.
    const char* accepted[] = {
        "http://example.com",
        "https://example.com/",
        "HTTPS://Example.COM/Privacy",
        "https://example.com:8443/path?q=1&r=$(reboot)#frag",
        "https://user@example.com/",
        "https://play.example.com/store/apps/details?id=com.ostra.fleetline",
        "https://example.com/;rm%20-rf%20~",
    };
    for (const char* url : accepted) {
        Launches w;
        EXPECT_TRUE(Platform::OpenURL(url)) << url;
        ASSERT_EQ(w.started.size(), 1u) << url;
        // The address arrives unaltered, capitals included, as a single argument after the
        // program's name.
        EXPECT_EQ(w.started[0], (std::vector<std::string>{"xdg-open", url}));
        EXPECT_TRUE(engine::Log::Captured().empty()) << url;
    }
}

TEST(Platform, AFailedLaunchIsReported) {
    World w;
    Platform::SetLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(Platform::OpenURL("https://example.com/"));
    EXPECT_TRUE(w.Logged("Could not start xdg-open for \"https://example.com/\""));
    // A plain World does not restore the launcher, so the test does it.
    Platform::SetLauncher({});
}

TEST(Platform, IdentifierAndQuitAreTheApplications) {
    EXPECT_STREQ(Platform::identifier(), engine::Application::identifier());
    // Quit only raises a request, which is why the test can go on and read it.
    Platform::Quit();
    EXPECT_TRUE(engine::Application::quitRequested());
}

namespace {

// An xdg-open of our own first on the PATH, which writes down the argument it was given.
class FakeOpener : public World {
public:
    FakeOpener() : dir_(std::filesystem::temp_directory_path() / ("fleetline-opener-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        const auto script = dir_ / "xdg-open";
        // The script writes the number of arguments and the first one to a temporary name, then
        // renames it. A rename shows the file whole or not at all, so the waiting side never reads
        // half of it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir_ / "args").string() << ".tmp\"\n"
                              << "mv \"" << (dir_ / "args").string() << ".tmp\" \"" << (dir_ / "args").string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied, because the setenv below may invalidate the pointer getenv gave.
        oldPath_ = path ? path : "";
        // Our folder goes in front, so this xdg-open is found before an installed one, while sh
        // and mv are still found behind it.
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() {
        setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    // What the opener wrote, once it has; empty if it never did.
    std::string Written() {
        // The opener runs as a process of its own, so wait for its file, for up to 500 times 10
        // ms, five seconds.
        for (int i = 0; i < 500 && !std::filesystem::exists(dir_ / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir_ / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool HasChildren() {
        siginfo_t info{};
        // waitid succeeds while a child exists, running or finished, and fails once there is none.
        // WNOHANG keeps it from waiting, and WNOWAIT leaves a finished child for the launcher to
        // collect.
        return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string oldPath_;
};

}  // namespace

TEST(Platform, TheRealLauncherRunsXdgOpenWithoutAShellAndCollectsIt) {
    FakeOpener opener;
    // A shell would run the touch commands in here and leave a file named pwned; ${IFS} stands in
    // for the blank an address may not hold.
    const std::string url = "https://example.com/?a=$(touch${IFS}pwned)&b=`touch${IFS}pwned`;touch${IFS}pwned|x";
    ASSERT_TRUE(Platform::OpenURL(url));
    // The leading 1 is the argument count: the address was not split.
    EXPECT_EQ(opener.Written(), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(opener.dir() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    for (int i = 0; i < 500 && opener.HasChildren(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Frames are run between the looks to give the engine its chance to collect the finished
        // child.
        opener.Frames(1);
    }
    EXPECT_FALSE(opener.HasChildren());
}
