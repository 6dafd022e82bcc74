// The user's configuration and cache folders by the XDG rules: a relative XDG_* path is
// ignored (as is a relative HOME), and without an absolute one nothing is kept.
#include "services/XdgFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/DiskPictureCache.h"
#include "services/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Sets (or, for nullopt, unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(XdgFolders, ARelativePathIsIgnoredAndHomeDecides) {
    struct Case {
        std::optional<std::string> xdg, home;
        const char* config;  // "" for none
        const char* cache;
    };
    const Case cases[] = {
        {"/x", "/home/kid", "/x/scoop-studio/preferences.txt", "/x/scoop-studio/pictures"},
        {"relative", "/home/kid", "/home/kid/.config/scoop-studio/preferences.txt",
         "/home/kid/.cache/scoop-studio/pictures"},
        {"./here", "/home/kid", "/home/kid/.config/scoop-studio/preferences.txt",
         "/home/kid/.cache/scoop-studio/pictures"},
        {"", "/home/kid", "/home/kid/.config/scoop-studio/preferences.txt",
         "/home/kid/.cache/scoop-studio/pictures"},
        {std::nullopt, "/home/kid", "/home/kid/.config/scoop-studio/preferences.txt",
         "/home/kid/.cache/scoop-studio/pictures"},
        {"relative", "relative-home", "", ""},
        {std::nullopt, std::nullopt, "", ""},
        {"/x", std::nullopt, "/x/scoop-studio/preferences.txt", "/x/scoop-studio/pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("XDG " + c.xdg.value_or("(unset)") + ", HOME " + c.home.value_or("(unset)"));
        ScopedEnv home("HOME", c.home);
        ScopedEnv config("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv cache("XDG_CACHE_HOME", c.xdg);
        EXPECT_EQ(rt::preferences::defaultFile(), fs::path(c.config));
        EXPECT_EQ(rt::sdl::DiskPictureCache::defaultFolder(), fs::path(c.cache));
    }
}

}  // namespace
