// Flags that need another flag, or a value the game cannot use, are refused with a reason
// instead of being silently ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Options.h"

namespace {

TEST(Options, FlagsWithoutWhatTheyNeedAreRefused) {
    struct FlagCase {
        std::vector<std::string> args;
        const char* error;  // part of the reason; "" when the flags are fine
    };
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
        if (std::string(c.error).empty())
            EXPECT_EQ(o.error, "");
        else
            EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
    }
}

}  // namespace
