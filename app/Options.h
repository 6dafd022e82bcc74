#pragma once
// Command-line flags of scoop-studio.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // stop after this much game time
    bool trace = false;
    bool log = false;         // the game's log lines on standard output (--trace prints them too)
    bool fullscreen = false;  // the window starts fullscreen (F11 toggles it either way)
    bool stamps = false;      // with trace: each line starts with its frame and game time
    std::optional<std::string> prefsFile;     // preference file instead of the user's own
    std::string language;                     // --lang: the words' language; empty: the system's
    bool autoplay = false;                    // the built-in player plays a route
    std::string route = "main";               // which one (autoplay/Routes.h)
    bool offline = false;                     // the device reports no network
    std::string screenshotDir;                // pictures of every scene visited go here
    std::optional<double> screenshotEvery;    // and one every this many seconds as well
    std::optional<std::uint64_t> monkeySeed;  // a random child plays, from this seed
    long events = 1000;                       // how many gestures it makes
    std::optional<int> monkeyFrom;  // with --autoplay: the route leads to this scene first
    bool monkeyAll = false;   // the child starts in every scene of the table in turn, --events each
    bool heapReport = false;  // the random child reports the heap at every scene entry
    bool listMonkeyRuns = false;  // prints the random child's run in every scene, for ctest
    bool listRoutes = false;      // prints the autoplay's route names, one a line, for ctest
    bool help = false;
    bool version = false;
    std::string error;  // non-empty when the flags could not be read
};

// Flags are "--name value" or "--name=value". On a flag that cannot be read, `error` is one
// line naming it.
Options parseOptions(const std::vector<std::string>& args);
const char* usageText();
