// Preferences under a kill: a process writing its preferences as fast as it can is killed
// (SIGKILL) at random moments, hundreds of times. After every kill the file is absent, the old
// one or the new one, never torn, and the next launch reads it as usual.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/Preferences.h"

namespace fs = std::filesystem;

namespace {

// The child: writes pairs of values that must agree (count, and twice count), and after each
// pair tells the parent through the pipe.
[[noreturn]] void writeForever(const fs::path& file, int toParent) {
    rt::Log quiet;
    rt::FilePreferences prefs(file, quiet);
    int count = prefs.getInt("count");
    for (;;) {
        ++count;
        prefs.setInt("count", count);
        prefs.setInt("twice", 2 * count);
        const char tick = 't';
        if (::write(toParent, &tick, 1) != 1) ::_exit(1);
    }
}

TEST(PreferencesKill, AKillAtAnyMomentLeavesTheOldOrTheNewFileNeverATornOne) {
    std::string pattern = (fs::temp_directory_path() / "scoop-kill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path file = dir / "preferences.txt";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> ticks(0, 3);

    int lastSeen = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Let it get a random number of pairs written, then kill it wherever it is.
        char tick;
        for (int n = ticks(random); n > 0; --n)
            if (::read(pipeFds[0], &tick, 1) != 1) break;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        if (!fs::exists(file)) {
            ASSERT_EQ(lastSeen, 0) << "round " << round << ": the file went away";
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string reason;
        const auto values = rt::preferences::parse(text.str(), &reason);
        ASSERT_TRUE(values) << "round " << round << ": torn file (" << reason << ")\n"
                            << text.str();
        // The next launch starts normally: it reads what was there, says nothing about it.
        rt::Log log;
        std::vector<std::string> lines;
        log.addSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
        rt::FilePreferences next(file, log);
        EXPECT_TRUE(lines.empty()) << "round " << round << ": " << lines.front();
        const int count = next.getInt("count");
        const int twice = next.getInt("twice");
        // Each write is whole: the pair is either both new or the second one lags by one write.
        EXPECT_TRUE(twice == 2 * count || twice == 2 * (count - 1)) << count << " " << twice;
        EXPECT_GE(count, lastSeen) << "round " << round << ": an older file came back";
        lastSeen = count;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
