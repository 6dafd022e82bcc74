// Flags that need another flag, or a value the game cannot use, are refused with a reason
// instead of being silently ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Options.h"

namespace {

// Each row goes through parseOptions on its own, and a refusal is read from the error field of the
// Options it returns. EXPECT rather than ASSERT lets the remaining rows run after one fails.
TEST(Options, FlagsWithoutWhatTheyNeedAreRefused) {
    struct FlagCase {
        // The words of the command line without the program's own name: the first element is
        // already a flag.
        std::vector<std::string> args;
        const char* error;  // part of the reason; "" when the flags are fine
    };
    // The --monkey-from rows pin the accepted range at both ends: 0 and 17 pass, 18 and 99 are
    // refused, so a change to that range must change these rows too. --autoplay does not stand in
    // for --monkey where --events is concerned, and --monkey-all is refused beside --autoplay even
    // when both flags it needs are there.
    const FlagCase cases[] = {
        {{"--autoplay", "--monkey", "1", "--monkey-from", "99"}, "--monkey-from needs a scene"},
        {{"--autoplay", "--monkey", "1", "--monkey-from", "18"}, "--monkey-from needs a scene"},
        {{"--autoplay", "--monkey", "1", "--monkey-from", "17"}, ""},
        {{"--autoplay", "--monkey", "1", "--monkey-from", "0"}, ""},
        {{"--route", "cone"}, "--route needs --autoplay"},
        {{"--autoplay", "--route", "cone"}, ""},
        {{"--events", "5"}, "--events needs --monkey"},
        {{"--autoplay", "--events", "5"}, "--events needs --monkey"},
        {{"--monkey", "3", "--events", "5"}, ""},
        {{"--heap-report"}, "--heap-report needs --monkey"},
        {{"--monkey", "3", "--heap-report"}, ""},
        {{"--monkey-all"}, "--monkey-all needs --monkey and --headless"},
        {{"--monkey", "3", "--monkey-all"}, "--monkey-all needs --monkey and --headless"},
        {{"--headless", "--monkey", "3", "--monkey-all", "--autoplay"}, "no --autoplay"},
        {{"--headless", "--monkey", "3", "--monkey-all", "--events", "9", "--heap-report"}, ""},
    };
    for (const FlagCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Options o = parseOptions(c.args);
        // An empty text is found at position 0 of any string, so the search below would pass a
        // wrongly refused row. Rows that must be accepted are therefore compared with "" exactly.
        if (std::string(c.error).empty())
            EXPECT_EQ(o.error, "");
        else
            EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
    }
}

// Every flag the help lists sets what it says, written apart or joined with '='.
TEST(Options, EveryFlagSetsWhatItSays) {
    struct SetCase {
        std::vector<std::string> args;
        // A plain function pointer, so the lambdas in the rows can capture nothing and judge only
        // the Options they are handed.
        bool (*holds)(const Options&);
    };
    // Flags that are refused alone come with their partners here, as --stamps does with --trace.
    // Two rows hold defaults: --autoplay alone leaves the route at "main", and --monkey 7 alone
    // leaves events at 1000. Only the first '=' splits a flag from its value, so --prefs=b=c gives
    // "b=c". The fractions 2.5 and 0.5 are exact in binary, which lets == compare them.
    const SetCase cases[] = {
        {{"--headless"}, [](const Options& o) { return o.headless; }},
        {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
        {{"--log"}, [](const Options& o) { return o.log; }},
        {{"--trace", "--stamps"}, [](const Options& o) { return o.trace && o.stamps; }},
        {{"--offline"}, [](const Options& o) { return o.offline; }},
        {{"-h"}, [](const Options& o) { return o.help; }},
        {{"--help"}, [](const Options& o) { return o.help; }},
        {{"--version"}, [](const Options& o) { return o.version; }},
        {{"--list-routes"}, [](const Options& o) { return o.listRoutes; }},
        {{"--list-monkey-runs"}, [](const Options& o) { return o.listMonkeyRuns; }},
        {{"--seconds", "2.5"}, [](const Options& o) { return o.seconds == 2.5; }},
        {{"--seconds=0"}, [](const Options& o) { return o.seconds == 0.0; }},
        {{"--prefs", "a.ini"}, [](const Options& o) { return o.prefsFile == "a.ini"; }},
        {{"--prefs=b=c"}, [](const Options& o) { return o.prefsFile == "b=c"; }},
        {{"--lang", "pt_BR"}, [](const Options& o) { return o.language == "pt_BR"; }},
        {{"--autoplay", "--route=cone"},
         [](const Options& o) { return o.autoplay && o.route == "cone"; }},
        {{"--autoplay"}, [](const Options& o) { return o.route == "main"; }},
        {{"--screenshot-dir", "d", "--screenshot-every=0.5"},
         [](const Options& o) { return o.screenshotDir == "d" && o.screenshotEvery == 0.5; }},
        {{"--monkey", "7", "--events=12"},
         [](const Options& o) { return o.monkeySeed == 7u && o.events == 12; }},
        {{"--monkey", "7"}, [](const Options& o) { return o.events == 1000; }},
        {{"--autoplay", "--monkey=1", "--monkey-from", "5"},
         [](const Options& o) { return o.monkeyFrom == 5; }},
        {{"--headless", "--monkey", "1", "--monkey-all", "--heap-report"},
         [](const Options& o) { return o.monkeyAll && o.heapReport; }},
    };
    for (const SetCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Options o = parseOptions(c.args);
        // A field holding the right value does not show that the line was accepted, so the error
        // is checked as well.
        EXPECT_EQ(o.error, "");
        EXPECT_TRUE(c.holds(o));
    }
}

// A flag that cannot be read is refused with one line naming it, whole.
TEST(Options, AFlagThatCannotBeReadIsNamedInTheRefusal) {
    struct RefusalCase {
        std::vector<std::string> args;
        // The whole message, or only its beginning when the text ends in a space.
        const char* error;
    };
    // A value missing at the end of the line and an empty one after '=' get different messages:
    // compare --seconds with --prefs=. The word after a flag that takes a value is read as that
    // value even when it starts with '-', so --monkey -3 complains about '-3' and not about an
    // unknown flag. Zero is refused for --screenshot-every though --seconds accepts it.
    const RefusalCase cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--headless", "-x"}, "unknown flag '-x'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--help=1"}, "--help takes no value"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--monkey"}, "--monkey needs a value"},
        {{"--seconds", "soon"}, "--seconds needs a number of seconds, not 'soon'"},
        {{"--seconds=-1"}, "--seconds needs a number of seconds, not '-1'"},
        {{"--monkey", "-3"}, "--monkey needs a whole number, not '-3'"},
        {{"--events=1.5"}, "--events needs a whole number, not '1.5'"},
        {{"--monkey-from", "2000000000"}, "--monkey-from needs a whole number, not '2000000000'"},
        {{"--prefs="}, "--prefs needs a file name"},
        {{"--lang", "not a code"}, "--lang needs a language code such as de or pt_BR"},
        {{"--autoplay", "--route", "nowhere"}, "unknown route 'nowhere' (routes: "},
        {{"--screenshot-dir="}, "--screenshot-dir needs a folder"},
        {{"--screenshot-dir", "d", "--screenshot-every", "0"},
         "--screenshot-every needs a positive number of seconds, not '0'"},
        {{"--screenshot-every", "1"}, "--screenshot-every needs --screenshot-dir"},
        {{"--stamps"}, "--stamps needs --trace"},
        {{"--monkey-from", "3"}, "--monkey-from needs --autoplay and --monkey"},
        // The first flag that cannot be read is the one named.
        {{"--seconds", "x", "--bogus"}, "--seconds needs a number of seconds, not 'x'"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = parseOptions(c.args).error;
        // Only the unknown route row ends in a space: its message goes on past the text given
        // here, so just the start is compared. rfind with position 0 can match nowhere but at the
        // start, giving 0 or npos. back() needs at least one character, so no row may have an
        // empty error.
        if (std::string(c.error).back() == ' ')
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        else
            EXPECT_EQ(error, c.error);
    }
}

}  // namespace
