// The game installed into a prefix works from wherever the prefix is moved to, and carries what
// a desktop needs to show it in its menu and a software centre to list it: licences, a
// validated AppStream listing, a manual page that matches --help.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string rather than an error, so a missing file
// shows up in the callers as text that was not found. Binary mode keeps every byte as it is on
// disk.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Wraps a path for the POSIX shell in single quotes. A quote inside the path closes the string,
// adds an escaped quote and opens it again, so it's becomes 'it'\''s'. Paths that go into a
// command line of run or runApart pass through here, because the shell splits those lines itself.
std::string quoted(const fs::path& p) {
    std::string q = "'";
    for (char c : p.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Outcome {
    // Stays -1 until a command has ended normally, so a run that never happened cannot pass for a
    // success.
    int exitCode = -1;
    std::string out;  // standard output and standard error together
};

// The command is a whole shell line, so callers quote its parts themselves. The order of the
// redirections matters: standard output is pointed at outFile first, and 2>&1 then sends standard
// error to the same place.
Outcome run(const std::string& command, const fs::path& outFile) {
    Outcome r;
    const int status = std::system((command + " >" + quoted(outFile) + " 2>&1").c_str());
    // Only a normal exit has a code to read. Anything else, such as the shell being ended by a
    // signal or std::system failing, becomes -1, which matches none of the codes the cases expect.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readAll(outFile);
    return r;
}

// Standard output and standard error apart.
struct Streams {
    int exitCode = -1;
    std::string out, err;
};

// Like run, but with each stream in a file of its own, so that a case can say which stream a line
// went to. Standard input comes from /dev/null, so a command that reads it gets end of file
// instead of waiting on the terminal.
Streams runApart(const std::string& command, const fs::path& outFile) {
    Streams r;
    fs::path errFile = outFile;
    // The += of a path appends without a separator, so quiet.txt gives quiet.txt.err beside it;
    // the / operator would name a file inside quiet.txt.
    errFile += ".err";
    const int status = std::system(
        (command + " >" + quoted(outFile) + " 2>" + quoted(errFile) + " </dev/null").c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readAll(outFile);
    r.err = readAll(errFile);
    return r;
}

// Blank lines inside the text are kept, which paragraphsOf needs to tell paragraphs apart. A final
// newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The flags (--name, and -h) that a text names, as the manual page and --help write them.
std::set<std::string> flagsIn(const std::string& text) {
    // A set, so a flag named several times counts once and two texts can be compared whatever
    // order they list their flags in.
    std::set<std::string> flags;
    // The flag is the second group; the groups around it demand that no letter, digit or dash
    // touches it. That keeps -h from being found inside --headless, while the = in --seconds=N
    // still ends the flag name. The last character must be a letter, so a trailing dash is never
    // taken in.
    static const std::regex flag(R"((^|[^A-Za-z0-9-])(--[a-z][a-z-]*[a-z]|-h)($|[^A-Za-z0-9-]))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), flag);
         it != std::sregex_iterator(); ++it)
        flags.insert((*it)[2]);
    return flags;
}

// command -v exits 0 only when the shell can resolve the name. The name is pasted in unquoted, so
// pass plain tool names.
bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// One install for every case: made once, then moved away from where it was installed.
class Installed : public testing::Test {
protected:
    // Runs once, before the first case. No assertion is made here: the outcome is kept in
    // install_, and SetUp checks it for each case.
    static void SetUpTestSuite() {
        std::random_device seed;
        // The process id and a random number together keep two runs at the same time from sharing
        // a folder.
        root_ = new fs::path(fs::temp_directory_path() /
                             ("scoop-install-" + std::to_string(::getpid()) + "-" +
                              std::to_string(seed() % 100000)));
        fs::create_directories(*root_);
        const fs::path first = *root_ / "first";
        // Installs from an existing build folder with the CMake the build was configured with;
        // both paths are compile-time definitions.
        install_ = run(std::string(SCOOP_CMAKE_COMMAND) + " --install " + quoted(SCOOP_BUILD_DIR) +
                           " --prefix " + quoted(first),
                       *root_ / "install.txt");
        // With a failed install there may be nothing to move, and fs::rename would throw on a
        // missing folder. Returning leaves the exit code for SetUp to report together with the
        // install's output.
        if (install_.exitCode != 0) return;
        // The new parent has to exist first, since a rename does not create it.
        fs::create_directories(*root_ / "moved");
        // A rename rather than a copy: the first prefix no longer exists afterwards, so anything
        // that still holds its absolute path fails in the cases below.
        fs::rename(first, *root_ / "moved" / "elsewhere");
    }
    static void TearDownTestSuite() {
        // The error_code form keeps a failed clean-up from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(*root_, ec);
        delete root_;
        root_ = nullptr;
    }
    // A fatal failure in SetUp makes googletest skip the case's body, so the cases can take the
    // moved prefix for granted.
    void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << install_.out; }

    static fs::path prefix() { return *root_ / "moved" / "elsewhere"; }
    static fs::path root() { return *root_; }
    // The name is the output file under root(). Cases share that folder, so each run takes a name
    // no other run uses.
    static Outcome game(const std::string& args, const std::string& name) {
        return run(quoted(prefix() / "bin" / "scoop-studio") + " " + args, root() / name);
    }
    static Streams gameApart(const std::string& args, const std::string& name) {
        return runApart(quoted(prefix() / "bin" / "scoop-studio") + " " + args, root() / name);
    }
    // Starts with a space so that it can be appended straight to other arguments. A prefs file
    // under root() keeps what a run saves away from the user's own settings and from runs given
    // another name.
    static std::string prefsFlag(const std::string& name) {
        return " --prefs " + quoted(root() / (name + ".prefs"));
    }

private:
    // Null except between SetUpTestSuite and TearDownTestSuite, so prefix() and root() may be
    // called only from within a case.
    static inline fs::path* root_ = nullptr;
    static inline Outcome install_;
};

TEST_F(Installed, TheMovedGameDrawsTheMainMenuFromItsOwnData) {
    const fs::path shots = root() / "shots";
    // Goes through run, not runApart, so the checks below find their line whichever stream it was
    // written to.
    const Outcome r = game("--headless --seconds 2.5 --trace --prefs " +
                               quoted(root() / "prefs.txt") + " --screenshot-dir " + quoted(shots),
                           "menu.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string data = (prefix() / "share" / "scoop-studio").string();
    // The newline after the path makes the match cover the whole path, so a longer folder name
    // that merely begins the same way does not pass.
    EXPECT_NE(r.out.find("data folder " + data + "\n"), std::string::npos)
        << "the game should use the data beside it, " << data << ":\n"
        << r.out;
    EXPECT_EQ(r.out.find("drawing a plain box"), std::string::npos) << r.out;

    SDL_Surface* loaded = IMG_Load((shots / "scene-0-0.MainMenu.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError() << "\n" << r.out;
    // One known format of four bytes a pixel lets the loop read each pixel as a Uint32, whatever
    // format the PNG was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    std::map<Uint32, std::size_t> colours;
    // Every third pixel of every third row is enough: a picture of 1500 by 1000 gives 500 times
    // 334, or 167000 samples.
    for (int y = 0; y < picture->h; y += 3) {
        // The pitch is the length of a row in bytes and may include padding, so the row's start is
        // worked out in bytes before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        // The mask drops the low four bits of each channel, so neighbouring shades count as one
        // colour: 0x12 and 0x1f both become 0x10. Soft edges and slight gradients therefore do not
        // inflate the count.
        for (int x = 0; x < picture->w; x += 3) ++colours[row[x] & 0xf0f0f0f0u];
    }
    // Copied out because the surface is freed before the size is checked.
    const int w = picture->w, h = picture->h;
    SDL_FreeSurface(picture);
    EXPECT_EQ(w, 1500);
    EXPECT_EQ(h, 1000);
    std::size_t total = 0, most = 0;
    for (const auto& [c, n] : colours) {
        total += n;
        most = std::max(most, n);
    }
    // Two checks that complement each other: more than 40 coarse colours must occur, and no single
    // one may cover half the samples. A flat background with a few small details could pass the
    // first but not the second.
    EXPECT_GT(colours.size(), 40u) << "the menu picture is almost one colour";
    EXPECT_LT(static_cast<double>(most), 0.5 * static_cast<double>(total))
        << "one colour covers half the menu picture";
}

TEST_F(Installed, VersionAndHelpAnswerOnStandardOutput) {
    const Outcome version = game("--version", "version.txt");
    EXPECT_EQ(version.exitCode, 0);
    // Compared whole, so an extra line on either stream fails the case.
    EXPECT_EQ(version.out, std::string("scoop-studio ") + SCOOP_VERSION + "\n");
    const Outcome help = game("--help", "help.txt");
    EXPECT_EQ(help.exitCode, 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the help
    // begins with these words.
    EXPECT_EQ(help.out.rfind("Usage: scoop-studio", 0), 0u) << help.out;
    for (const char* flag :
         {"--headless", "--fullscreen", "--log", "--screenshot-dir", "--help", "--version"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag << " missing from:\n" << help.out;
}

TEST_F(Installed, FlagsTakeJoinedValuesAndABadOneIsOneLineOnStandardError) {
    struct Case {
        const char* args;
        int exitCode;
        const char* error;  // the line's own words, or nothing for a run that works
    };
    // Each failing row has one kind of mistake: an unknown flag, a value for a flag that takes
    // none, a value that is no number, a missing value, and an empty one after the equals sign.
    const Case cases[] = {
        {"--headless --seconds=0.5", 0, nullptr},
        {"--no-such-flag", 2, "unknown flag '--no-such-flag'"},
        {"--headless=yes", 2, "--headless takes no value"},
        {"--headless --seconds=soon", 2, "--seconds needs a number of seconds, not 'soon'"},
        {"--headless --seconds", 2, "--seconds needs a value"},
        {"--headless --prefs=", 2, "--prefs needs a file name"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string prefs = " --prefs=" + quoted(root() / "flags.prefs");
        // Only the run that works gets the prefs flag. The failing rows go in exactly as written,
        // because "--headless --seconds" tests a missing value only while nothing follows it.
        const Streams r = gameApart(std::string(c.args) + (c.exitCode == 0 ? prefs : ""),
                                    "flags-" + std::to_string(n++) + ".txt");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out << r.err;
        // A row without an error text has been checked by its exit code alone.
        if (!c.error) continue;
        EXPECT_EQ(r.out, "") << c.args;
        // Equality over the whole stream proves the single line: a second message or a usage text
        // after it would fail.
        EXPECT_EQ(r.err, std::string("scoop-studio: ") + c.error + "; try 'scoop-studio --help'\n")
            << c.args;
    }
}

TEST_F(Installed, TheGamesLogLinesStayOffStandardOutputUnlessAskedFor) {
    // Three seconds of the menu: the ad manager's chatter, the privacy panel and more.
    const std::string run = "--headless --seconds 3" + prefsFlag("log");
    // The three runs share their arguments and prefs file and differ only in the logging flag, so
    // differences in output come down to that flag.
    const Streams quiet = gameApart(run, "quiet.txt");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "") << "log lines without --log";
    EXPECT_EQ(quiet.err, "");
    const Streams logged = gameApart(run + " --log", "logged.txt");
    ASSERT_EQ(logged.exitCode, 0) << logged.err;
    EXPECT_NE(logged.out.find("event received"), std::string::npos) << logged.out;
    EXPECT_EQ(logged.err, "") << "--log alone prints no diagnostics";
    // --trace (what the tests use) prints the log lines too.
    const Streams traced = gameApart(run + " --trace", "traced.txt");
    // Compared as whole texts, so the log lines must come out the same from one run to the next; a
    // line with a clock time or a random value in it would break this.
    EXPECT_EQ(traced.out, logged.out);
    // The diagnostics of --trace go to standard error, which is what keeps standard output equal
    // to that of --log.
    EXPECT_NE(traced.err, "");
    // A built-in player's verdict is its own line, printed whatever the flags.
    const Streams played =
        gameApart("--headless --autoplay --route memory" + prefsFlag("played"), "played.txt");
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
    const std::vector<std::string> lines = linesOf(played.out);
    // Fatal, because the next check reads lines[0].
    ASSERT_EQ(lines.size(), 1u) << played.out;
    EXPECT_EQ(lines[0].rfind("autoplay: reached scene ", 0), 0u) << lines[0];
}

TEST_F(Installed, FullscreenFillsTheDisplayWithTheLetterboxedPicture) {
    // The dummy video driver: a display of its own, no window manager.
    const std::string dummy = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    // Calls runApart directly because the variable assignments have to stand before the program's
    // name in the shell line, where gameApart has no room for them.
    const Streams r = runApart(dummy + quoted(prefix() / "bin" / "scoop-studio") +
                                   " --fullscreen --seconds 1 --trace" + prefsFlag("fullscreen"),
                               root() / "fullscreen.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int ww = 0, wh = 0, pw = 0, ph = 0, x = 0, y = 0;
    bool seen = false;
    // sscanf returns 6 only when the line matches as far as the last number, so other diagnostics
    // are passed over. There is no break, so the last matching line is the one that leaves its
    // numbers.
    for (const std::string& line : linesOf(r.err))
        if (std::sscanf(line.c_str(), "window %dx%d fullscreen, picture %dx%d at %d,%d", &ww, &wh,
                        &pw, &ph, &x, &y) == 6)
            seen = true;
    ASSERT_TRUE(seen) << "the window never said it was fullscreen:\n" << r.err;
    // 1.5 is the shape of the game's 1500 by 1000 picture; the tolerance allows for rounding to
    // whole pixels.
    EXPECT_NEAR(static_cast<double>(pw) / ph, 1.5, 0.01);
    // The picture must touch the display on at least one pair of sides, or it would be smaller
    // than it could be.
    EXPECT_TRUE(pw == ww || ph == wh);
    // Equal bars mean that twice the offset plus the picture gives the window. In a window 1920
    // wide, a picture 1620 wide at x 150 gives 300 + 1620 - 1920 = 0. An odd remainder cannot be
    // split evenly, hence the allowance of 1.
    EXPECT_LE(std::abs(2 * x + pw - ww), 1);
    EXPECT_LE(std::abs(2 * y + ph - wh), 1);
    const Streams windowed = runApart(dummy + quoted(prefix() / "bin" / "scoop-studio") +
                                          " --seconds 1 --trace" + prefsFlag("windowed"),
                                      root() / "windowed.txt");
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    EXPECT_EQ(windowed.err.find(" fullscreen,"), std::string::npos)
        << "a window that nobody asked to be fullscreen is:\n"
        << windowed.err;
}

TEST_F(Installed, TheDesktopMenuFindsItsEntryAndIcons) {
    const fs::path share = prefix() / "share";
    const std::string entry =
        readAll(share / "applications" / (std::string(SCOOP_APP_ID) + ".desktop"));
    // The newlines on both sides make this a match of the whole line. An Exec with an absolute
    // path would fail here, and would also stop working once the prefix moves.
    EXPECT_NE(entry.find("\nExec=scoop-studio\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=scoop-studio\n"), std::string::npos) << entry;
    // The window's class is the entry's name, so the desktop ties the window to it.
    EXPECT_NE(entry.find("\nStartupWMClass=" + std::string(SCOOP_APP_ID) + "\n"), std::string::npos)
        << entry;
    const fs::path icons = share / "icons" / "hicolor";
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable" / "apps" / "scoop-studio.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        // The icon is decoded, not just looked up, so that its real size can be held against the
        // folder it lies in.
        SDL_Surface* png = IMG_Load((icons / dim / "apps" / "scoop-studio.png").c_str());
        ASSERT_NE(png, nullptr) << dim << ": " << IMG_GetError();
        EXPECT_EQ(png->w, size) << dim;
        EXPECT_EQ(png->h, size) << dim;
        SDL_FreeSurface(png);
    }
    const std::string metainfo =
        readAll(share / "metainfo" / (std::string(SCOOP_APP_ID) + ".metainfo.xml"));
    EXPECT_NE(metainfo.find(std::string("<launchable type=\"desktop-id\">") + SCOOP_APP_ID +
                            ".desktop</launchable>"),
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
         "desktop-file-validate " +
             quoted(share / "applications" / (std::string(SCOOP_APP_ID) + ".desktop")),
         true},
        {"appstreamcli", "appstream",
         "appstreamcli validate-tree --no-net --explain " + quoted(prefix()), false},
    };
    for (const Check& c : checks) {
        // A missing validator fails the case instead of skipping it, so the check cannot drop out
        // unnoticed. The loop goes on, so the other tool still gives its verdict.
        if (!onPath(c.tool)) {
            ADD_FAILURE() << c.tool << " is missing: install the Debian package " << c.package
                          << " (./run setup does)";
            continue;
        }
        const Outcome r = run(c.command, root() / (std::string(c.tool) + ".txt"));
        EXPECT_EQ(r.exitCode, 0) << c.command << "\n" << r.out;
        // appstreamcli prints a report even for a valid tree, so it is judged by its exit code
        // alone.
        if (c.silentWhenValid) {
            EXPECT_EQ(r.out, "") << c.command;
        }
    }
}

// The paragraphs of a machine-readable copyright file, each as its fields (a field's
// continuation lines joined to it with newlines).
std::vector<std::map<std::string, std::string>> paragraphsOf(const std::string& text) {
    // Starts with one empty paragraph so that back() is valid from the first line on.
    std::vector<std::map<std::string, std::string>> paragraphs(1);
    std::string field;
    for (const std::string& line : linesOf(text)) {
        if (line.empty()) {
            // A new paragraph opens only when the current one holds something, so several blank
            // lines in a row separate no more than one does.
            if (!paragraphs.back().empty()) paragraphs.emplace_back();
            continue;
        }
        if (line[0] == ' ' && !field.empty()) {
            // Only the one leading space is removed; deeper indentation stays. "License: MIT"
            // followed by " Permission" gives License the value "MIT\nPermission".
            paragraphs.back()[field] += "\n" + line.substr(1);
        } else if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
            field = line.substr(0, colon);
            std::string value = line.substr(colon + 1);
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            paragraphs.back()[field] = value;
        }
    }
    // Drops the paragraph that a blank last line has opened. A text without fields ends up with no
    // paragraphs at all.
    if (paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}

TEST_F(Installed, TheCopyrightFileGivesEveryLicenceItNames) {
    const fs::path doc = prefix() / "share" / "doc" / "scoop-studio";
    EXPECT_TRUE(fs::is_regular_file(doc / "README.md")) << "the README is not shipped";
    EXPECT_TRUE(fs::is_regular_file(doc / "docs" / "flags.md"))
        << "the README's docs/ are not shipped";
    const auto paragraphs = paragraphsOf(readAll(doc / "copyright"));
    ASSERT_FALSE(paragraphs.empty());
    EXPECT_EQ(paragraphs[0].count("Format"), 1u);
    EXPECT_EQ(paragraphs[0].at("Format"),
              "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    EXPECT_NE(paragraphs[0].at("Comment").find("fonts-quicksand"), std::string::npos)
        << "the font links are not accounted for";
    // Every licence a Files paragraph names has its text: in a paragraph of its own, or in
    // Debian's common licences.
    std::map<std::string, std::string> files, texts;
    // Starts at 1 because paragraph 0 is the header checked above, which speaks for the file as a
    // whole.
    for (std::size_t i = 1; i < paragraphs.size(); ++i) {
        const auto& p = paragraphs[i];
        // Fatal, since at("License") on the next line throws when the field is missing.
        ASSERT_EQ(p.count("License"), 1u) << "paragraph " << i;
        const std::string license = p.at("License");
        // The first line of the field is the licence's short name and the lines after it are its
        // text. Without a newline find gives npos, and substr then takes the whole value.
        const std::string name = license.substr(0, license.find('\n'));
        if (p.count("Files")) {
            EXPECT_EQ(p.count("Copyright"), 1u) << p.at("Files");
            // The studio's own, but for the font notice the web page carries.
            if (p.at("Files").find("Quicksand") == std::string::npos) {
                EXPECT_NE(p.at("Copyright").find("Scoop Studio"), std::string::npos);
            }
            files[p.at("Files")] = name;
            // A Files paragraph supplies a text only by naming the matching file among the common
            // licences; otherwise a paragraph without a Files field has to bring it.
            if (license.find("/usr/share/common-licenses/" + name) != std::string::npos)
                texts[name] = "common";
        } else {
            texts[name] = license;
        }
    }
    // A pattern that is missing from the file reads as an empty name here, which fails the
    // comparison.
    EXPECT_EQ(files["*"], "MIT");
    EXPECT_EQ(files["assets/*.svg packaging/screenshots/*.png"], "CC-BY-4.0");
    EXPECT_EQ(files["packaging/metainfo.xml.in"], "CC0-1.0");
    // Has to run before the lookups in texts below: operator[] adds a missing key, and count would
    // then find licences that have no text.
    for (const auto& [pattern, name] : files) EXPECT_EQ(texts.count(name), 1u) << name;
    EXPECT_NE(texts["MIT"].find("Permission is hereby granted"), std::string::npos);
    EXPECT_NE(texts["CC-BY-4.0"].find("Attribution 4.0 International"), std::string::npos);
    EXPECT_NE(texts["CC-BY-4.0"].find("Creative Commons may be contacted"), std::string::npos)
        << "the licence's text is cut short";
}

TEST_F(Installed, TheSourceTreeDeclaresItsLicencesToTheTools) {
    const fs::path source = SCOOP_SOURCE_DIR;
    EXPECT_EQ(readAll(source / "LICENSE"), readAll(source / "LICENSES" / "MIT.txt"));
    // A size above 1000 bytes tells a full licence text from a stub.
    for (const char* text : {"MIT", "CC-BY-4.0", "CC0-1.0", "OFL-1.1"})
        EXPECT_GT(fs::file_size(source / "LICENSES" / (std::string(text) + ".txt")), 1000u) << text;
    // Asked for only now, so the checks that need no tool run either way.
    if (!onPath("reuse")) {
        ADD_FAILURE() << "reuse is missing: install the Debian package reuse (./run setup does)";
        return;
    }
    // The cd happens in the shell that std::system starts, so the test's own working folder does
    // not change. The redirection that run appends applies to reuse lint alone.
    const Outcome lint = run("cd " + quoted(source) + " && reuse lint", root() / "reuse.txt");
    EXPECT_EQ(lint.exitCode, 0) << lint.out;
}

TEST_F(Installed, TheListingRatesItsAdsAndShowsTheGamesOwnScreenshots) {
    const std::string metainfo =
        readAll(prefix() / "share" / "metainfo" / (std::string(SCOOP_APP_ID) + ".metainfo.xml"));
    for (const std::string& part : {
             std::string("<metadata_license>CC0-1.0</metadata_license>"),
             std::string("<project_license>MIT AND CC-BY-4.0</project_license>"),
             std::string("<content_rating type=\"oars-1.1\">"),
             std::string("<release version=\"") + SCOOP_VERSION + "\"",
             std::string("<control>pointing</control>"),
             std::string("<control>touch</control>"),
             std::string("<display_length compare=\"ge\">"),
         })
        EXPECT_NE(metainfo.find(part), std::string::npos) << part << " missing:\n" << metainfo;
    // The ads are declared, as more than none (this is the edition with ads), and the words
    // say what the game keeps and that nothing leaves the computer; the other edition's words
    // about ads are left out.
    const std::regex ads(
        R"re(<content_attribute id="money-advertising">(mild|moderate|intense)<)re");
    EXPECT_TRUE(std::regex_search(metainfo, ads)) << metainfo;
    // These phrases hold the line breaks and the six-space indentation of the installed file, so
    // rewrapping the listing's text means changing them here too.
    for (const char* words : {"that its privacy note\n      was seen", "the stickers won",
                              "nothing leaves the\n      computer", "It shows advertising"})
        EXPECT_NE(metainfo.find(words), std::string::npos) << words << " missing:\n" << metainfo;
    EXPECT_EQ(metainfo.find("It shows no advertising"), std::string::npos) << metainfo;
    EXPECT_EQ(metainfo.find("<!-- edition"), std::string::npos) << metainfo;
    // \s* also matches line breaks, so the description may start on the next line, but nothing
    // else may come between it and the release tag.
    const std::regex notes(R"re(<release version="[^"]+" date="[^"]+">\s*<description>)re");
    EXPECT_TRUE(std::regex_search(metainfo, notes)) << "the release has no notes";

    // The listing as it is with its screenshots published: each is a picture of the game in
    // packaging/screenshots, of the size it declares, and appstreamcli takes the whole.
    const fs::path listing = fs::path(SCOOP_BUILD_DIR) / "packaging" / "listing-with-screenshots" /
                             (std::string(SCOOP_APP_ID) + ".metainfo.xml");
    const std::string shown = readAll(listing);
    // The groups are the width, the height and the file name. The delimiter re is needed because
    // the pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string. File names may hold only small letters and dashes, so a picture named otherwise is
    // not matched or counted.
    const std::regex image(
        R"re(<image type="source" width="(\d+)" height="(\d+)">https://[^<]+/([a-z-]+\.png)</image>)re");
    int count = 0;
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), image);
         it != std::sregex_iterator(); ++it, ++count) {
        // The last part of the address is looked up among the source tree's pictures, so nothing
        // is fetched.
        const fs::path png =
            fs::path(SCOOP_SOURCE_DIR) / "packaging" / "screenshots" / (*it)[3].str();
        SDL_Surface* picture = IMG_Load(png.c_str());
        ASSERT_NE(picture, nullptr) << png << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, std::stoi((*it)[1])) << png;
        EXPECT_EQ(picture->h, std::stoi((*it)[2])) << png;
        SDL_FreeSurface(picture);
    }
    // Also catches a pattern that no longer matches anything, in which case the loop would have
    // checked nothing.
    EXPECT_GE(count, 3) << shown;
    EXPECT_NE(shown.find("<screenshot type=\"default\">"), std::string::npos);
    if (!onPath("appstreamcli")) {
        ADD_FAILURE() << "appstreamcli is missing: install the Debian package appstream";
        return;
    }
    const Outcome valid =
        run("appstreamcli validate --no-net --explain " + quoted(listing), root() / "listing.txt");
    EXPECT_EQ(valid.exitCode, 0) << valid.out;
}

TEST_F(Installed, TheManualPageHasEveryFlagOfHelpAndTheSectionsHelpLacks) {
    const Outcome page =
        run("gzip -dc " + quoted(prefix() / "share" / "man" / "man6" / "scoop-studio.6.gz"),
            root() / "man.txt");
    ASSERT_EQ(page.exitCode, 0) << page.out;
    // The manual page writes a dash as \-, so \-\-help has to become --help before flagsIn can see
    // it.
    std::string man = std::regex_replace(page.out, std::regex(R"(\\-)"), "-");
    // Font changes such as \fB go as well. Left in, the B in \fB--log would touch the dashes, and
    // flagsIn accepts no flag with a letter directly before it.
    man = std::regex_replace(man, std::regex(R"(\\f[BIRP])"), "");
    for (const char* section :
         {".SH OPTIONS", ".SH FILES", ".SH ENVIRONMENT", ".SH \"EXIT STATUS\""})
        EXPECT_NE(man.find(section), std::string::npos) << section << " missing:\n" << man;
    const std::size_t from = man.find(".SH OPTIONS");
    // Searching from one past the heading finds the next section, not this one again. If OPTIONS
    // is the last section, to is npos and the substr below runs to the end of the page.
    const std::size_t to = man.find(".SH", from + 1);
    ASSERT_NE(from, std::string::npos);
    const Outcome help = game("--help", "help-for-man.txt");
    const std::size_t options = help.out.find("Options:");
    ASSERT_NE(options, std::string::npos) << help.out;
    // Cut at "Options:" so that only the list of flags counts, not the usage line above it.
    const std::set<std::string> helpFlags = flagsIn(help.out.substr(options));
    // Keeps the comparison below from passing on two empty sets if the pattern stops matching.
    EXPECT_GE(helpFlags.size(), 10u) << help.out;
    // Equal sets work both ways: a flag missing from the manual fails, and so does one that the
    // manual still has but --help does not.
    EXPECT_EQ(flagsIn(man.substr(from, to - from)), helpFlags);
}

}  // namespace
