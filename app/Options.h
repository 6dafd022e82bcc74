#pragma once
// Command-line flags of scoop-studio.
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // stop after this much game time
    bool trace = false;
    std::optional<std::string> prefsFile;   // preference file instead of the user's own
    bool autoplay = false;                  // the built-in player plays a route
    std::string route = "main";             // which one (autoplay/Routes.h)
    bool offline = false;                   // the device reports no network
    std::string screenshotDir;              // pictures of every scene visited go here
    std::optional<double> screenshotEvery;  // and one every this many seconds as well
    bool help = false;
    bool version = false;
    std::string error;  // non-empty when the flags could not be read
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();
