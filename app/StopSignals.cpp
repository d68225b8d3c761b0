#include "app/StopSignals.h"

#include <signal.h>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"

namespace {

volatile sig_atomic_t caught = 0;

void Catch(int signal) { caught = signal; }

// A signal handler may only set a flag; the frame loop turns it into a quit at the start of a frame.
class SignalWatch : public engine::Subsystem {
public:
    void BeginFrame() override {
        if (caught) engine::Application::Quit();
    }
};

SignalWatch watch;

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    engine::Runtime::AddSubsystem(&watch);
}

int StopSignal() { return caught; }
