#include "Options.h"

#include <cstdlib>
#include <optional>

#include "autoplay/Routes.h"
#include "runtime/Translation.h"
#include "shell/SceneIndex.h"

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

bool given(const std::vector<std::string>& args, const std::string& flag) {
    for (const std::string& a : args)
        if (a == flag || a.rfind(flag + "=", 0) == 0) return true;
    return false;
}

// A flag that means nothing without another is an error, not silently ignored; a scene to
// start the child in must be one of the game's.
std::string flagsThatNeedOthers(const std::vector<std::string>& args, const Options& o) {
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

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" is "--name value".
        std::string a = args[i];
        std::optional<std::string> joined;
        bool joinedTaken = false;
        if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            joined = a.substr(eq + 1);
            a.resize(eq);
        }
        auto value = [&](const char* flag) -> const std::string* {
            if (joined) {
                joinedTaken = true;
                return &*joined;
            }
            if (i + 1 >= args.size()) {
                o.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--stamps") {
            o.stamps = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--route") {
            const std::string* v = value("--route");
            if (!v) break;
            if (!autoplay::findRoute(*v)) {
                o.error = "unknown route '" + *v + "' (routes: " + autoplay::routeNames() + ")";
                break;
            }
            o.route = *v;
        } else if (a == "--heap-report") {
            o.heapReport = true;
        } else if (a == "--monkey-all") {
            o.monkeyAll = true;
        } else if (a == "--monkey" || a == "--events" || a == "--monkey-from") {
            const std::string* v = value(a.c_str());
            if (!v) break;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v->c_str(), &end, 10);
            if (v->empty() || (*v)[0] == '-' || *end != '\0' || n > 1000000000ull) {
                o.error = a + " needs a whole number, not '" + *v + "'";
                break;
            }
            if (a == "--monkey")
                o.monkeySeed = n;
            else if (a == "--events")
                o.events = static_cast<long>(n);
            else
                o.monkeyFrom = static_cast<int>(n);
        } else if (a == "--prefs") {
            const std::string* v = value("--prefs");
            if (!v) break;
            if (v->empty()) {
                o.error = "--prefs needs a file name";
                break;
            }
            o.prefsFile = *v;
        } else if (a == "--lang") {
            const std::string* v = value("--lang");
            if (!v) break;
            if (!rt::isLanguageCode(*v)) {
                o.error = "--lang needs a language code such as de or pt_BR";
                break;
            }
            o.language = *v;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--list-monkey-runs") {
            o.listMonkeyRuns = true;
        } else if (a == "--list-routes") {
            o.listRoutes = true;
        } else if (a == "--seconds") {
            const std::string* v = value("--seconds");
            if (!v) break;
            char* end = nullptr;
            const double s = std::strtod(v->c_str(), &end);
            if (end == v->c_str() || *end != '\0' || !(s >= 0)) {
                o.error = "--seconds needs a number of seconds, not '" + *v + "'";
                break;
            }
            o.seconds = s;
        } else if (a == "--screenshot-dir") {
            const std::string* v = value("--screenshot-dir");
            if (!v) break;
            if (v->empty()) {
                o.error = "--screenshot-dir needs a folder";
                break;
            }
            o.screenshotDir = *v;
        } else if (a == "--screenshot-every") {
            const std::string* v = value("--screenshot-every");
            if (!v) break;
            char* end = nullptr;
            const double s = std::strtod(v->c_str(), &end);
            if (end == v->c_str() || *end != '\0' || !(s > 0)) {
                o.error = "--screenshot-every needs a positive number of seconds, not '" + *v + "'";
                break;
            }
            o.screenshotEvery = s;
        } else {
            o.error = "unknown flag '" + a + "'";
            break;
        }
        if (joined && !joinedTaken) {
            o.error = a + " takes no value";
            break;
        }
    }
    if (o.error.empty() && o.monkeyFrom && !(o.autoplay && o.monkeySeed))
        o.error = "--monkey-from needs --autoplay and --monkey";
    if (o.error.empty()) o.error = flagsThatNeedOthers(args, o);
    if (o.error.empty() && o.stamps && !o.trace) o.error = "--stamps needs --trace";
    if (o.error.empty() && o.screenshotEvery && o.screenshotDir.empty())
        o.error = "--screenshot-every needs --screenshot-dir";
    return o;
}
