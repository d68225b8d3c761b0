#pragma once
// What the game asks of the machine it runs on: a web page in the user's browser, its package
// identifier, an end to the run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Platform {
public:
    // Opens an http or https address with xdg-open and does not wait for the browser. Anything
    // else (another scheme, no host, spaces, control or non-ASCII characters) is refused with an
    // error in the log. True when the opener was started.
    static bool OpenURL(std::string_view url);
    static bool IsWebAddress(std::string_view url);

    static const char* identifier();
    static void Quit();

    // Starts a program from its argument list; tests record the list instead.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    // An empty launcher brings back the real one.
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
