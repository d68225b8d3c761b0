/*
 * Shows that a Prefs write which has returned survives SIGKILL of the process that made it. A
 * forked child writes pairs of keys without end and sends each pair's number through a pipe; the
 * parent kills it, empties the pipe, opens the same store and looks for every number received. The
 * store stays between rounds, so later rounds check the earlier ones again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "tests/engine/store/StoreFixture.h"

namespace {

using engine::Prefs;
using store_test::StoreTest;

std::string IntKey(int round, int n) { return "r" + std::to_string(round) + ".int" + std::to_string(n); }
std::string StringKey(int round, int n) { return "r" + std::to_string(round) + ".str" + std::to_string(n); }
std::string StringValue(int n) { return "value '" + std::to_string(n) + "'"; }

// Runs in the forked child: writes until killed, telling the parent after each write that returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int round, int reportFd) {
    // _exit skips the exit handlers and static destructors the child inherited from the test
    // process.
    if (!Prefs::Open(dir)) _exit(2);
    for (int n = 0;; ++n) {
        if (!Prefs::SetInt(IntKey(round, n), n * 7)) _exit(3);
        if (!Prefs::SetString(StringKey(round, n), StringValue(n))) _exit(3);
        // Sent only after both writes returned, so a number vouches for both keys. A write this
        // small to a pipe is never split, so the kill leaves no half number.
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

bool ReadReport(int fd, int& n) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&n);
    while (got < sizeof n) {
        ssize_t r = read(fd, bytes + got, sizeof n - got);
        // Zero means that every write end is closed and the pipe is empty.
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// Kills and reaps the child whatever way the test leaves, so no writer outlives it.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() { Kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int Kill() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        // Makes a second call, such as the destructor's, return the stored status. Without the
        // check above, kill(-1) would signal every process it may.
        pid_ = -1;
        return status_;
    }

private:
    pid_t pid_;
    int status_ = 0;
};

class PrefsDurabilityTest : public StoreTest {};

TEST_F(PrefsDurabilityTest, EveryWriteReportedDoneSurvivesSigkill) {
    const int killAfterReports[] = {1, 40, 300};
    std::vector<std::vector<int>> reported;
    for (int round = 0; round < static_cast<int>(std::size(killAfterReports)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A connection must not cross fork; the child opens its own.
        Prefs::Close();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            close(fds[0]);
            WriteUntilKilled(Dir(), round, fds[1]);
        }
        // While the parent kept its own write end open, the draining loop below would never see
        // the end of the pipe.
        close(fds[1]);
        Child child(pid);

        std::vector<int> done;
        int n = 0;
        while (static_cast<int>(done.size()) < killAfterReports[round] && ReadReport(fds[0], n)) done.push_back(n);
        // Numbers sent before the kill are still in the pipe and were reported done too, so they
        // are read afterwards.
        const int status = child.Kill();
        while (ReadReport(fds[0], n)) done.push_back(n);
        close(fds[0]);

        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
        ASSERT_GE(static_cast<int>(done.size()), killAfterReports[round]);
        reported.push_back(done);

        ASSERT_TRUE(Prefs::Open(Dir()));
        for (int r = 0; r <= round; ++r) {
            for (int k : reported[r]) {
                // The first value is 0 * 7 = 0, so the default is -1 to tell a lost key from a
                // stored zero.
                ASSERT_EQ(Prefs::GetInt(IntKey(r, k), -1), k * 7) << IntKey(r, k);
                ASSERT_EQ(Prefs::GetString(StringKey(r, k)), StringValue(k)) << StringKey(r, k);
            }
        }
    }
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
