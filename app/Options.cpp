/*
 * Turns the command line into an Options value and holds the help text. readFlags walks the
 * arguments from left to right and looks each one up in kFlags: a switch sets a bool through a
 * member pointer, a flag with a value hands the text to its reader. Rules that join two flags are
 * checked by parseOptions after reading, because flags may come in any order. The first problem
 * found becomes Options::error, and each later check runs only while that is still empty.
 */
#include "Options.h"

#include <cstdlib>
#include <optional>

#include "autoplay/Routes.h"
#include "services/Translation.h"
#include "shell/SceneIndex.h"

// A new flag needs a row in kFlags as well as a line here. The two flags that print lists for
// ctest are accepted but not shown in this text.
const char* usageText() {
    return "Usage: scoop-studio [OPTION]...\n"
           "Make frozen desserts step by step: a game for young children, played by touch or\n"
           "with the mouse. A flag's value follows it, or is joined to it: --prefs=FILE.\n"
           "\n"
           "Options:\n"
           "  --fullscreen  start fullscreen (F11 switches between fullscreen and a window)\n"
           "  --headless    no window or audio device; simulated clock at 1/60 s per frame\n"
           "  --seconds N   stop after N seconds of game time\n"
           "  --log         print the game's log lines on standard output\n"
           "  --trace       the log lines, and runtime diagnostics on standard error\n"
           "  --stamps      with --trace, each line starts with its frame number and game time\n"
           "  --offline     the device has no network\n"
           "  --prefs FILE  keep preferences in FILE instead of the user's configuration folder\n"
           "  --lang CODE   the language of the words shown (de, fr, pt_BR, ...; default: the\n"
           "                system's, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG)\n"
           "  --autoplay    a built-in player plays the game through; exit 0 when it reaches\n"
           "                the end of its route\n"
           "  --route NAME  which line the autoplay plays (default main; see README)\n"
           "  --screenshot-dir DIR  a PNG of each scene after 2 s in it, drawn off-screen\n"
           "                       (no display needed): scene-<index>-<name>.png\n"
           "  --screenshot-every S  with --screenshot-dir, also a PNG every S seconds\n"
           "  --monkey SEED  a random child plays (replayable from the seed it prints)\n"
           "  --events N    how many gestures the random child makes (default 1000)\n"
           "  --monkey-from SCENE  with --autoplay: play the route into scene SCENE first,\n"
           "                      then let the random child play\n"
           "  --monkey-all  with --monkey and --headless: the random child starts in every\n"
           "                scene in turn (the autoplay leads it there, a fresh launch each\n"
           "                time) and makes --events gestures in each; round after round\n"
           "                while --seconds lasts, one round without it\n"
           "  --heap-report  with --monkey, the heap in use at every scene entry, at the end\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n";
}

namespace {

// Searches the raw arguments because route and events have defaults, so their fields cannot tell
// whether the flag was typed. The match is the whole flag or the flag plus '=', so --monkey-from
// does not count as --monkey.
bool given(const std::vector<std::string>& args, const std::string& flag) {
    for (const std::string& a : args)
        if (a == flag || a.rfind(flag + "=", 0) == 0) return true;
    return false;
}

// A flag that means nothing without another is an error, not silently ignored; a scene to
// start the child in must be one of the game's.
std::string flagsThatNeedOthers(const std::vector<std::string>& args, const Options& o) {
    // An empty name is how the scene table answers for an index it does not have. This waits until
    // all flags are read, as readMonkeyFrom checks only that the value is a number.
    if (o.monkeyFrom && *scene::name(*o.monkeyFrom) == '\0')
        return "--monkey-from needs a scene from 0 to " + std::to_string(scene::kCount - 1) +
               ", not " + std::to_string(*o.monkeyFrom);
    if (given(args, "--route") && !o.autoplay) return "--route needs --autoplay";
    if (given(args, "--events") && !o.monkeySeed) return "--events needs --monkey";
    if (o.heapReport && !o.monkeySeed) return "--heap-report needs --monkey";
    if (o.monkeyAll && !(o.monkeySeed && o.headless))
        return "--monkey-all needs --monkey and --headless";
    if (o.monkeyAll && (o.autoplay || o.monkeyFrom))
        return "--monkey-all chooses its own routes: no --autoplay or --monkey-from";
    return {};
}

// A flag's value read into the options: empty when it was good, else the line saying why not.
using ReadValue = std::string (*)(Options&, const std::string&);

// Accepts 0 to 1000000000. The upper bound lets callers narrow the result to int or long without
// overflow, and it also refuses the maximum value strtoull returns for a number too large to hold.
std::optional<unsigned long long> wholeNumber(const std::string& v) {
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
    // Empty text needs its own test: strtoull gives 0 for it and leaves end on the terminator, so
    // --events= would pass as 0. The minus is refused because strtoull wraps negative numbers
    // round instead of failing.
    if (v.empty() || v[0] == '-' || *end != '\0' || n > 1000000000ull) return std::nullopt;
    return n;
}

// The whole text has to be a number: "2.5s" stops at the s and "" consumes nothing, so both give
// nullopt. Sign and range are left to the callers, and strtod also accepts "nan" and "inf".
std::optional<double> number(const std::string& v) {
    char* end = nullptr;
    const double s = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || *end != '\0') return std::nullopt;
    return s;
}

std::string readRoute(Options& o, const std::string& v) {
    // RunPlayers dereferences the result of this same lookup without testing it, so an unknown
    // name has to be stopped here.
    if (!autoplay::findRoute(v))
        return "unknown route '" + v + "' (routes: " + autoplay::routeNames() + ")";
    o.route = v;
    return {};
}

std::string readMonkey(Options& o, const std::string& v) {
    const auto n = wholeNumber(v);
    if (!n) return "--monkey needs a whole number, not '" + v + "'";
    // Seed 0 counts as given, since later checks ask whether the optional holds a value and not
    // what the value is.
    o.monkeySeed = *n;
    return {};
}

std::string readEvents(Options& o, const std::string& v) {
    const auto n = wholeNumber(v);
    if (!n) return "--events needs a whole number, not '" + v + "'";
    o.events = static_cast<long>(*n);
    return {};
}

std::string readMonkeyFrom(Options& o, const std::string& v) {
    const auto n = wholeNumber(v);
    if (!n) return "--monkey-from needs a whole number, not '" + v + "'";
    o.monkeyFrom = static_cast<int>(*n);
    return {};
}

std::string readPrefs(Options& o, const std::string& v) {
    // Reached by --prefs= or an empty argument; a flag with nothing after it is reported by
    // readFlags.
    if (v.empty()) return "--prefs needs a file name";
    o.prefsFile = v;
    return {};
}

std::string readLanguage(Options& o, const std::string& v) {
    if (!rt::isLanguageCode(v)) return "--lang needs a language code such as de or pt_BR";
    o.language = v;
    return {};
}

std::string readSeconds(Options& o, const std::string& v) {
    const auto s = number(v);
    // Written as a negated >= so that NaN is refused too; *s < 0 would be false for it. Zero is
    // accepted.
    if (!s || !(*s >= 0)) return "--seconds needs a number of seconds, not '" + v + "'";
    o.seconds = *s;
    return {};
}

std::string readScreenshotDir(Options& o, const std::string& v) {
    // An empty folder name stands for no screenshots at all, which is how parseOptions reads the
    // field.
    if (v.empty()) return "--screenshot-dir needs a folder";
    o.screenshotDir = v;
    return {};
}

std::string readScreenshotEvery(Options& o, const std::string& v) {
    const auto s = number(v);
    // Unlike --seconds, zero is refused here, and NaN fails the comparison as well.
    if (!s || !(*s > 0))
        return "--screenshot-every needs a positive number of seconds, not '" + v + "'";
    o.screenshotEvery = *s;
    return {};
}

// Every flag: a switch sets its field; a flag with a value has it read.
struct Flag {
    // Compared whole, dashes included, so the order of the rows does not matter even where one
    // name begins with another.
    const char* name;
    // Each row sets exactly one of on and read. readFlags calls read untested when on is null, so
    // a row with neither would call a null pointer.
    bool Options::*on = nullptr;
    ReadValue read = nullptr;
};

// clang-format off
constexpr Flag kFlags[] = {
    {"--headless", &Options::headless},
    {"--trace", &Options::trace},
    {"--log", &Options::log},
    {"--fullscreen", &Options::fullscreen},
    {"--stamps", &Options::stamps},
    {"--autoplay", &Options::autoplay},
    {"--route", nullptr, readRoute},
    {"--heap-report", &Options::heapReport},
    {"--monkey-all", &Options::monkeyAll},
    {"--monkey", nullptr, readMonkey},
    {"--events", nullptr, readEvents},
    {"--monkey-from", nullptr, readMonkeyFrom},
    {"--prefs", nullptr, readPrefs},
    {"--lang", nullptr, readLanguage},
    {"--offline", &Options::offline},
    {"--help", &Options::help},
    {"-h", &Options::help},
    {"--version", &Options::version},
    {"--list-monkey-runs", &Options::listMonkeyRuns},
    {"--list-routes", &Options::listRoutes},
    {"--seconds", nullptr, readSeconds},
    {"--screenshot-dir", nullptr, readScreenshotDir},
    {"--screenshot-every", nullptr, readScreenshotEvery},
};
// clang-format on

const Flag* findFlag(const std::string& name) {
    // The result points into the static table and needs no freeing; null means there is no such
    // flag.
    for (const Flag& f : kFlags)
        if (name == f.name) return &f;
    return nullptr;
}

// The flags read one by one, up to the first that cannot be read; empty when all could.
std::string readFlags(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" is "--name value".
        std::string a = args[i];
        // Kept apart from an empty string: --prefs= has a joined value that is empty, so the next
        // argument is not taken in its place.
        std::optional<std::string> joined;
        // Splits at the first '=', so --prefs=a=b gives the name --prefs and the value a=b. Only
        // arguments starting with two dashes are split; -h=1 stays whole and is unknown.
        if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            joined = a.substr(eq + 1);
            a.resize(eq);
        }
        const Flag* flag = findFlag(a);
        if (!flag) return "unknown flag '" + a + "'";
        if (flag->on) {
            o.*(flag->on) = true;
            if (joined) return a + " takes no value";
            continue;
        }
        // The ++i uses up the next argument so the loop does not read it as a flag. It is taken
        // whatever it starts with, so --seconds -1 reaches readSeconds and gets that reader's
        // message.
        const std::string* value = joined ? &*joined : i + 1 < args.size() ? &args[++i] : nullptr;
        if (!value) return a + " needs a value";
        // A flag given twice is read twice and the later value stays.
        if (std::string error = flag->read(o, *value); !error.empty()) return error;
    }
    return {};
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    // Fields read before a failing flag keep their values, so callers have to look at error before
    // relying on the rest.
    o.error = readFlags(args, o);
    // Comes before the scene number is checked: --monkey-from 99 on its own is told about the
    // missing flags first.
    if (o.error.empty() && o.monkeyFrom && !(o.autoplay && o.monkeySeed))
        o.error = "--monkey-from needs --autoplay and --monkey";
    if (o.error.empty()) o.error = flagsThatNeedOthers(args, o);
    if (o.error.empty() && o.stamps && !o.trace) o.error = "--stamps needs --trace";
    if (o.error.empty() && o.screenshotEvery && o.screenshotDir.empty())
        o.error = "--screenshot-every needs --screenshot-dir";
    return o;
}
