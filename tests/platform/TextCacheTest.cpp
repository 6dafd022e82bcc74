// Text labels: a damaged font file is passed over for the next font that opens, said once,
// and labels of every size are still drawn; a label is as wide as its text, whatever room it
// is given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/TextCache.h"

namespace fs = std::filesystem;

namespace {

struct SoftwareScreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

bool systemFontThere(const fs::path& path) {
    return fs::is_regular_file(path);
}

TEST(TextCache, ADamagedFontFallsBackToTheNextThatOpensAndSaysSoOnce) {
    const fs::path dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (!systemFontThere(dejaVu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    struct FontCase {
        const char* name;
        std::vector<std::string> damagedInFolder;  // files of the game's fonts folder
    };
    for (const FontCase& c :
         {FontCase{"DamagedQuicksand", {"Quicksand-Bold.ttf"}},
          FontCase{"DamagedQuicksandAndDejaVu", {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"}}}) {
        SCOPED_TRACE(c.name);
        std::string pattern = (fs::temp_directory_path() / "scoop-fonts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        const fs::path folder = pattern;
        for (const std::string& file : c.damagedInFolder)
            std::ofstream(folder / file, std::ios::binary) << "not a font at all, cut short\n";

        rt::Log log;
        std::vector<std::string> lines;
        log.addSink([&lines](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
        SoftwareScreen screen;
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        {
            rt::sdl::TextCache text(screen.renderer, log, folder.string());
            EXPECT_FALSE(text.fontPath().empty());
            EXPECT_EQ(text.fontPath().rfind(folder.string(), 0), std::string::npos)
                << "a damaged file was chosen: " << text.fontPath();
            for (float size : {12.f, 24.f, 40.f, 80.f, 120.f, 200.f})
                EXPECT_NE(text.label("Scoop", size, 600), nullptr) << size;
        }
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
        EXPECT_NE(lines[0].find((folder / "Quicksand-Bold.ttf").string()), std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find("instead"), std::string::npos) << lines[0];
        fs::remove_all(folder);
    }
}

// A short word given the whole width of a banner (or no limit at all) was a texture as wide as
// the room, thousands of transparent pixels blended in every frame it was drawn.
TEST(TextCache, ALabelIsAsWideAsItsTextWhateverRoomItIsGiven) {
    SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    rt::Log log;
    rt::sdl::TextCache text(screen.renderer, log);
    if (text.fontPath().empty()) GTEST_SKIP() << "no font on this machine";
    const rt::sdl::TextCache::Label* snug = text.label("Test ad", 30, 400);
    ASSERT_NE(snug, nullptr);
    const int w = snug->w, h = snug->h;
    EXPECT_LT(w, 400);
    for (float room : {600.f, 2000.f, 8192.f, 100000.f}) {
        const rt::sdl::TextCache::Label* l = text.label("Test ad", 30, room);
        ASSERT_NE(l, nullptr) << room;
        EXPECT_EQ(l->w, w) << "given " << room << " pixels";
        EXPECT_EQ(l->h, h) << "given " << room << " pixels";
    }
    // A sentence that does not fit still wraps onto more lines, within its room.
    const std::string sentence = "An ad between scenes, from our local ad stand-in";
    const rt::sdl::TextCache::Label* oneLine = text.label(sentence, 30, 100000);
    const rt::sdl::TextCache::Label* wrapped = text.label(sentence, 30, 300);
    ASSERT_NE(oneLine, nullptr);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(oneLine->w, 300);
    // (labels are rendered at a size step near the one asked: widths scale with it)
    EXPECT_LE(static_cast<float>(wrapped->w) * 30.f / static_cast<float>(wrapped->pixelSize),
              300.5f);
    EXPECT_GE(wrapped->h, 2 * h);
}

}  // namespace
