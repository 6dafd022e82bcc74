// The game installed into a prefix works from wherever the prefix is moved to, and carries what
// a desktop needs to show it in its menu.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string quoted(const fs::path& p) {
    std::string q = "'";
    for (char c : p.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Outcome {
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

Outcome run(const std::string& command, const fs::path& outFile) {
    Outcome r;
    const int status = std::system((command + " >" + quoted(outFile) + " 2>&1").c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readAll(outFile);
    return r;
}

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// One install for every case: made once, then moved away from where it was installed.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::random_device seed;
        root_ = new fs::path(fs::temp_directory_path() /
                             ("scoop-install-" + std::to_string(::getpid()) + "-" +
                              std::to_string(seed() % 100000)));
        fs::create_directories(*root_);
        const fs::path first = *root_ / "first";
        install_ = run(std::string(SCOOP_CMAKE_COMMAND) + " --install " + quoted(SCOOP_BUILD_DIR) +
                           " --prefix " + quoted(first),
                       *root_ / "install.txt");
        if (install_.exitCode != 0) return;
        fs::create_directories(*root_ / "moved");
        fs::rename(first, *root_ / "moved" / "elsewhere");
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(*root_, ec);
        delete root_;
        root_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << install_.out; }

    static fs::path prefix() { return *root_ / "moved" / "elsewhere"; }
    static fs::path root() { return *root_; }
    static Outcome game(const std::string& args, const std::string& name) {
        return run(quoted(prefix() / "bin" / "scoop-studio") + " " + args, root() / name);
    }

private:
    static inline fs::path* root_ = nullptr;
    static inline Outcome install_;
};

TEST_F(Installed, TheMovedGameDrawsTheMainMenuFromItsOwnData) {
    const fs::path shots = root() / "shots";
    const Outcome r = game("--headless --seconds 2.5 --trace --prefs " +
                               quoted(root() / "prefs.txt") + " --screenshot-dir " + quoted(shots),
                           "menu.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string data = (prefix() / "share" / "scoop-studio").string();
    EXPECT_NE(r.out.find("data folder " + data + "\n"), std::string::npos)
        << "the game should use the data beside it, " << data << ":\n"
        << r.out;
    EXPECT_EQ(r.out.find("drawing a plain box"), std::string::npos) << r.out;

    SDL_Surface* loaded = IMG_Load((shots / "scene-0-0.MainMenu.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError() << "\n" << r.out;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    std::map<Uint32, std::size_t> colours;
    for (int y = 0; y < picture->h; y += 3) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; x += 3) ++colours[row[x] & 0xf0f0f0f0u];
    }
    const int w = picture->w, h = picture->h;
    SDL_FreeSurface(picture);
    EXPECT_EQ(w, 1500);
    EXPECT_EQ(h, 1000);
    std::size_t total = 0, most = 0;
    for (const auto& [c, n] : colours) {
        total += n;
        most = std::max(most, n);
    }
    EXPECT_GT(colours.size(), 40u) << "the menu picture is almost one colour";
    EXPECT_LT(static_cast<double>(most), 0.5 * static_cast<double>(total))
        << "one colour covers half the menu picture";
}

TEST_F(Installed, VersionAndHelpAnswerOnStandardOutput) {
    const Outcome version = game("--version", "version.txt");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("scoop-studio ") + SCOOP_VERSION + "\n");
    const Outcome help = game("--help", "help.txt");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: scoop-studio", 0), 0u) << help.out;
    for (const char* flag : {"--headless", "--screenshot-dir", "--help", "--version"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag << " missing from:\n" << help.out;
    const Outcome wrong = game("--no-such-flag", "wrong.txt");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.out.find("unknown flag '--no-such-flag'"), std::string::npos) << wrong.out;
}

TEST_F(Installed, TheDesktopMenuFindsItsEntryAndIcons) {
    const fs::path share = prefix() / "share";
    const std::string entry = readAll(share / "applications" / "scoop-studio.desktop");
    EXPECT_NE(entry.find("\nExec=scoop-studio\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=scoop-studio\n"), std::string::npos) << entry;
    const fs::path icons = share / "icons" / "hicolor";
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable" / "apps" / "scoop-studio.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        SDL_Surface* png = IMG_Load((icons / dim / "apps" / "scoop-studio.png").c_str());
        ASSERT_NE(png, nullptr) << dim << ": " << IMG_GetError();
        EXPECT_EQ(png->w, size) << dim;
        EXPECT_EQ(png->h, size) << dim;
        SDL_FreeSurface(png);
    }
    const std::string metainfo =
        readAll(share / "metainfo" / (std::string(SCOOP_APP_ID) + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">scoop-studio.desktop</launchable>"),
              std::string::npos)
        << metainfo;
    // Every font link leads to a font after the move too.
    for (const auto& font : fs::directory_iterator(share / "scoop-studio" / "fonts"))
        EXPECT_TRUE(fs::is_regular_file(font.path())) << font.path() << " leads nowhere";
}

TEST_F(Installed, TheDesktopEntryAndMetainfoPassTheirValidators) {
    // desktop-file-validate exits 0 on warnings, so its output must be empty as well.
    struct Check {
        const char* tool;
        const char* package;
        std::string command;
        bool silentWhenValid;
    };
    const fs::path share = prefix() / "share";
    const Check checks[] = {
        {"desktop-file-validate", "desktop-file-utils",
         "desktop-file-validate " + quoted(share / "applications" / "scoop-studio.desktop"), true},
        {"appstreamcli", "appstream",
         "appstreamcli validate-tree --no-net --explain " + quoted(prefix()), false},
    };
    for (const Check& c : checks) {
        if (!onPath(c.tool)) {
            ADD_FAILURE() << c.tool << " is missing: install the Debian package " << c.package
                          << " (./run setup does)";
            continue;
        }
        const Outcome r = run(c.command, root() / (std::string(c.tool) + ".txt"));
        EXPECT_EQ(r.exitCode, 0) << c.command << "\n" << r.out;
        if (c.silentWhenValid) {
            EXPECT_EQ(r.out, "") << c.command;
        }
    }
}

}  // namespace
